#include "reference_tables.h"
