#include "in_out_error.h"
