#include "value_list_editor.h"
