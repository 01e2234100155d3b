// The data-file reader under a fixed key: a file of any bytes either reads as
// lines or fails with a message, never both. The first input byte chooses the
// form: odd values store the remaining bytes as they are (a damaged or foreign
// token), even values encrypt them first, so that the decoding and the line
// splitting behind a valid token are reached as well.
#include "fuzz/FuzzSupport.h"

#include "config/ConfigClass.h"
#include "engine/DataTable.h"
#include "platform/Fernet.h"

namespace {

// The published test key; any fixed key serves.
const QByteArray kKey = QByteArrayLiteral("cw_0x689RpI-jtRR7oE8h_eQsKImvJapLeSbXpwF4e4=");

QString dir()
{
    static const QString path = [] {
        const QString p = FuzzSupport::scratch().path();
        FuzzSupport::writeFile(p + QStringLiteral("/crypto.csv"), kKey);
        return p;
    }();
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    static const Fernet cipher(kKey);
    const QByteArray payload = FuzzSupport::bytes(data + 1, size - 1);
    const bool encrypt = (data[0] & 1) == 0;
    QByteArray stored = payload;
    if (encrypt) {
        const QByteArray iv(16, char(data[0]));
        stored = cipher.encrypt(payload, quint64(data[0]) << 24, iv);
        FUZZ_CHECK(!stored.isEmpty());
        const Fernet::Decrypted opened = cipher.decrypt(stored);
        FUZZ_CHECK(opened.ok() && opened.plain == payload);
    }
    FuzzSupport::writeFile(dir() + QStringLiteral("/XX_Table.enc"), stored);

    static ConfigClass storage;
    const DataFileResult result =
        storage.ReadTestFile_EXTRA(true, QStringLiteral("XX_Table"), dir(), QStringLiteral(".csv"));
    if (!result.ok()) {
        FUZZ_CHECK(!result.message.isEmpty());
        FUZZ_CHECK(!encrypt || result.error == DataFileError::NotText);
        return 0;
    }
    // The lines joined by the one separator chosen give the text back.
    const QString text = QString::fromUtf8(encrypt ? payload : cipher.decrypt(stored).plain);
    const QString separator = text.contains(QLatin1String("\r\n")) ? QStringLiteral("\r\n")
        : text.contains(QLatin1Char('\r'))                         ? QStringLiteral("\r")
                                                                   : QStringLiteral("\n");
    FUZZ_CHECK(result.lines.join(separator) == text);
    FUZZ_CHECK(text.isEmpty() == result.lines.isEmpty());

    // The table built from them, as a run builds it (the Countries file has
    // two header lines); every field of every record is reachable.
    for (int headers : {1, 2}) {
        const DataTable table = DataTable::fromLines(result.lines, headers);
        FUZZ_CHECK(table.rowCount() <= qMax(0, int(result.lines.size()) - headers));
        for (int r = 0; r < table.rowCount(); ++r) {
            FUZZ_CHECK(!table.row(r).isEmpty());
            FUZZ_CHECK(table.field(r, int(table.row(r).size())).isEmpty());
            (void)table.line(r);
        }
        FUZZ_CHECK(table.field(-1, 0).isEmpty() && table.field(table.rowCount(), 0).isEmpty());
        if (!table.isEmpty())
            FUZZ_CHECK(!table.randomRow().isEmpty());
    }
    return 0;
}
