/*
 * Gives the backend interface its one out-of-line definition, the virtual destructor.
 */
#include "LegacyBackend.h"

LegacyBackend::~LegacyBackend() = default;
