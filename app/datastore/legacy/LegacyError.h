#pragma once

#include <QString>
#include <exception>

// Thrown by the backends of LegacySource and caught by it: never leaves the layer.
// A plain error (a missing table, an unknown column, a file of no known kind) leaves
// the source open; a fault (a damaged file, a reader that lost its footing) closes it.
class LegacyError : public std::exception
{
public:
    enum Kind
    {
        Error,
        Fault
    };

    LegacyError(Kind kind, const QString &description);

    static LegacyError error(const QString &description) { return {Error, description}; }
    static LegacyError fault(const QString &description) { return {Fault, description}; }

    Kind kind() const { return m_kind; }
    bool isFault() const { return m_kind == Fault; }
    QString description() const { return m_description; }
    const char *what() const noexcept override;

private:
    Kind m_kind;
    QString m_description;
    QByteArray m_what;
};
