// glib first: mdbtools.h includes it inside extern "C", which its C++ parts do not survive.
#include <glib.h>
#include <mdbtools.h>

#include "LegacyAccessBackend.h"

#include "ChildTrial.h"
#include "LegacyError.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QLocale>
#include <cstdlib>

namespace {

// Long texts (memo columns) are cut at this size by libmdb; far above what the old
// program stored in one field.
constexpr size_t bindSize = 256 * 1024;

// The texts below are translated in the context of LegacySource, which
// reports them; spelled out so that lupdate files them there too.

// A table definition with its columns, freed on every way out.
class TableDef
{
public:
    TableDef(MdbHandle *mdb, const QString &name)
    {
        QByteArray utf8 = name.toUtf8();
        m_table = mdb_read_table_by_name(mdb, utf8.data(), MDB_TABLE);
        if (!m_table || !mdb_read_columns(m_table)) {
            throw LegacyError::fault(
                QCoreApplication::translate("LegacySource", "The table '%1' cannot be read.")
                    .arg(name));
        }
    }
    ~TableDef()
    {
        if (m_table) {
            mdb_free_tabledef(m_table);
        }
    }
    TableDef(const TableDef &) = delete;
    TableDef &operator=(const TableDef &) = delete;

    MdbTableDef *get() const { return m_table; }
    MdbColumn *column(int i) const
    {
        return static_cast<MdbColumn *>(g_ptr_array_index(m_table->columns, i));
    }

private:
    MdbTableDef *m_table = nullptr;
};

QVariant::Type typeOfColumn(int type)
{
    switch (type) {
    case MDB_BOOL:
        return QVariant::Bool;
    case MDB_BYTE:
    case MDB_INT:
    case MDB_LONGINT:
    case MDB_COMPLEX:
        return QVariant::Int;
    case MDB_FLOAT:
    case MDB_DOUBLE:
        return QVariant::Double;
    case MDB_DATETIME:
        return QVariant::DateTime;
    case MDB_BINARY:
    case MDB_OLE:
        return QVariant::ByteArray;
    default: // texts, memos, replication ids, and money and decimals kept exact as text
        return QVariant::String;
    }
}

double parsedDouble(QByteArray text)
{
    // libmdb prints with the process locale, which may use a decimal comma.
    if (!text.contains('.')) {
        text.replace(',', '.');
    }
    return QLocale::c().toDouble(QString::fromLatin1(text));
}

QVariant boundValue(MdbHandle *mdb, MdbColumn *column, const QByteArray &buffer, int length)
{
    const int type = column->col_type;
    if (type == MDB_BOOL) {
        return QVariant(length > 0 && buffer.at(0) == '1');
    }
    if (length <= 0) {
        return QVariant(typeOfColumn(type));
    }
    const QByteArray text = buffer.left(length);
    switch (typeOfColumn(type)) {
    case QVariant::Int:
        return QVariant(text.toInt());
    case QVariant::Double:
        return QVariant(parsedDouble(text));
    case QVariant::DateTime: {
        const QDateTime value =
            QDateTime::fromString(QString::fromLatin1(text), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        return value.isValid() ? QVariant(value) : QVariant(QString::fromLatin1(text));
    }
    case QVariant::ByteArray:
        if (type == MDB_OLE) {
            size_t size = 0;
            void *data = mdb_ole_read_full(mdb, column, &size);
            const QByteArray value(static_cast<const char *>(data), static_cast<int>(size));
            g_free(data);
            return value;
        }
        return text;
    default:
        return QString::fromUtf8(text);
    }
}

} // namespace

struct LegacyAccessBackend::Private
{
    MdbHandle *mdb = nullptr;
};

// libmdb trusts the page numbers inside the file: one changed byte can make it loop in its
// catalogue while its memory grows without end. The file is therefore first opened, its
// catalogue and every table's columns read, in a child process under a time and memory
// limit; only a file that passes is opened here.
bool LegacyAccessBackend::opensInChild(const QByteArray &path)
{
    return succeedsInChild(
        [&path] {
            MdbHandle *mdb = mdb_open(path.constData(), MDB_NOFLAGS);
            if (!mdb) {
                return true; // refused cleanly; the real open says so
            }
            GPtrArray *catalog = mdb_read_catalog(mdb, MDB_TABLE);
            for (guint i = 0; catalog && i < catalog->len; ++i) {
                auto *entry = static_cast<MdbCatalogEntry *>(g_ptr_array_index(catalog, i));
                if (MdbTableDef *table = mdb_read_table(entry)) {
                    mdb_read_columns(table);
                    mdb_free_tabledef(table);
                }
            }
            mdb_close(mdb);
            return true;
        },
        30000, qint64(1) << 30);
}

LegacyAccessBackend::LegacyAccessBackend(const QString &path) : d(std::make_unique<Private>())
{
    if (!opensInChild(QFile::encodeName(path))) {
        throw LegacyError::fault(
            QCoreApplication::translate("LegacySource",
                                        "The Access database '%1' is damaged and cannot be read.")
                .arg(path));
    }
    d->mdb = mdb_open(QFile::encodeName(path).constData(), MDB_NOFLAGS);
    if (!d->mdb) {
        throw LegacyError::error(
            QCoreApplication::translate("LegacySource",
                                        "The Access database '%1' cannot be read on this system "
                                        "(damaged, or a newer or encrypted format).")
                .arg(path));
    }
    // Jet 3 files carry no code page; the older version's files are Chinese. GB18030 leaves
    // plain ASCII as it is. An explicit MDB_JET3_CHARSET still wins.
    if (IS_JET3(d->mdb) && !std::getenv("MDB_JET3_CHARSET")) {
        mdb_iconv_close(d->mdb);
        d->mdb->iconv_in = iconv_open("UTF-8", "GB18030");
        d->mdb->iconv_out = iconv_open("GB18030", "UTF-8");
    }
    mdb_set_bind_size(d->mdb, bindSize);
    mdb_set_date_fmt(d->mdb, "%Y-%m-%d %H:%M:%S");
    mdb_set_shortdate_fmt(d->mdb, "%Y-%m-%d %H:%M:%S");
    mdb_set_boolean_fmt_numbers(d->mdb);
    if (!mdb_read_catalog(d->mdb, MDB_TABLE)) {
        mdb_close(d->mdb);
        d->mdb = nullptr;
        throw LegacyError::fault(QCoreApplication::translate(
            "LegacySource", "The catalogue of the Access database cannot be read."));
    }
}

LegacyAccessBackend::~LegacyAccessBackend()
{
    if (d->mdb) {
        mdb_close(d->mdb);
    }
}

QList<LegacySource::TableInfo> LegacyAccessBackend::tables()
{
    QList<LegacySource::TableInfo> result;
    for (unsigned int i = 0; i < d->mdb->num_catalog; ++i) {
        auto *entry = static_cast<MdbCatalogEntry *>(g_ptr_array_index(d->mdb->catalog, i));
        if (entry->object_type != MDB_TABLE) {
            continue;
        }
        result.append({QString::fromUtf8(entry->object_name), mdb_is_system_table(entry)
                                                                  ? QStringLiteral("SYSTEM TABLE")
                                                                  : QStringLiteral("TABLE")});
    }
    return result;
}

QList<LegacySource::ColumnInfo> LegacyAccessBackend::columns(const QString &table)
{
    const TableDef def(d->mdb, table);
    QList<LegacySource::ColumnInfo> result;
    for (unsigned int i = 0; i < def.get()->num_cols; ++i) {
        MdbColumn *column = def.column(static_cast<int>(i));
        result.append({QString::fromUtf8(column->name), typeOfColumn(column->col_type)});
    }
    return result;
}

int LegacyAccessBackend::rowCount(const QString &table)
{
    const TableDef def(d->mdb, table);
    return static_cast<int>(def.get()->num_rows);
}

void LegacyAccessBackend::readRows(const QString &table, const QVector<int> &columns,
                                   const LegacySource::RowHandler &handler)
{
    const TableDef def(d->mdb, table);
    // Every column is bound once, even when it is asked for twice.
    QVector<QByteArray> buffers(static_cast<int>(def.get()->num_cols));
    QVector<int> lengths(buffers.size());
    for (const int column : columns) {
        if (buffers[column].isEmpty()) {
            buffers[column] = QByteArray(static_cast<int>(bindSize) + 1, '\0');
            mdb_bind_column(def.get(), column + 1, buffers[column].data(), &lengths[column]);
        }
    }
    mdb_rewind_table(def.get());
    QVariantList values;
    while (mdb_fetch_row(def.get())) {
        values.clear();
        for (const int column : columns) {
            values.append(
                boundValue(d->mdb, def.column(column), buffers.at(column), lengths.at(column)));
        }
        if (!handler(values)) {
            return;
        }
    }
}
