#include "character_count.h"
