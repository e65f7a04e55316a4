/*
 * Defines the logging category under which the library's messages can be filtered.
 */
#include "FieldKitLog.h"

Q_LOGGING_CATEGORY(lcFieldKit, "slipwright.fieldkit")
