#include "user_locale.h"
