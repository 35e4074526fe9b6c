#include "support/TestRuntime.h"
