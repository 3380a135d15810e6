#include "file_exists.h"
