/*
 * Keeps a failure's kind and description, and its UTF-8 copy for what().
 */
#include "LegacyError.h"

// The UTF-8 copy is made once here, so the pointer what() returns stays valid as long as this
// error lives.
LegacyError::LegacyError(Kind kind, const QString &description)
    : m_kind(kind), m_description(description), m_what(description.toUtf8())
{}

const char *LegacyError::what() const noexcept
{
    return m_what.constData();
}
