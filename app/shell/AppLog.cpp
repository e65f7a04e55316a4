/*
 * Defines the logging category the header declares, under the name given here for filter rules.
 */
#include "AppLog.h"

Q_LOGGING_CATEGORY(lcApp, "slipwright.app")
