#include "user_paths.h"
