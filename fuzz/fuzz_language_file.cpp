// The language file: one of the four catalogue paths is read back unchanged,
// anything else as the English default, and the language codes taken from it
// stay within their lists.
#include "fuzz/FuzzSupport.h"

#include "config/ConfigClass.h"
#include "config/Languages.h"
#include "platform/Platform.h"

#include <QStringDecoder>

namespace {

// Plays a Linux system whose home and configuration base are the scratch
// directory, so the language file lies in a directory of its own.
class ScratchPlatform : public Platform
{
public:
    QString osDescription() const override { return QStringLiteral("Linux-6.1.0-x86_64"); }
    QString homeDir() const override { return FuzzSupport::scratch().path(); }
    QString workingDir() const override { return FuzzSupport::scratch().path(); }
    QString bundleResourcePath(const QString &, const QString &) const override { return {}; }
    std::optional<QString> registryValue(const QString &, const QString &) const override { return {}; }
    QString linuxConfigBase() const override { return FuzzSupport::scratch().path(); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QString file = [] {
        Platform::setCurrent(std::make_unique<ScratchPlatform>());
        const QString path = ConfigClass::GetLanguageFile();
        QDir().mkpath(QFileInfo(path).absolutePath());
        return path;
    }();
    const QByteArray content = FuzzSupport::bytes(data, size);
    FuzzSupport::writeFile(file, content);

    static ConfigClass storage;
    const QString language = storage.ReadLanguageFile();
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = decoder.decode(content);
    // Only the four catalogues pass; anything else is the English default.
    if (!decoder.hasError() && Languages::catalogueIndex(decoded) >= 0)
        FUZZ_CHECK(language == decoded);
    else
        FUZZ_CHECK(language == QLatin1String(":/languages/en"));

    const int index = ConfigClass::ilang(language);
    FUZZ_CHECK(index >= 0 && index <= 3);
    FUZZ_CHECK(!ConfigClass::get_langname(language).isEmpty());

    // Written back, the file holds exactly the text again.
    FUZZ_CHECK(storage.WriteLanguageFile(language).ok);
    FUZZ_CHECK(storage.ReadLanguageFile() == language);
    return 0;
}
