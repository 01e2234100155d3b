#include "dialogs/OwnedTranslator.h"

#include "tests/dialogs/DialogTestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>

#include <optional>

namespace {

const char *const context = "InputWidgetDialog";
const char *const source = "Input Path";

QString answer() { return QCoreApplication::translate(context, source); }
QString in(const char *code)
{
    return DialogTest::translated(QLatin1String(":/languages/") + QLatin1String(code), context, source);
}

} // namespace

// Installed while held; replaced, removed or destroyed, it leaves no catalogue behind; a
// catalogue that does not load keeps the one held.
TEST(OwnedTranslator, OneCatalogueAtATimeAndNoneLeftBehind)
{
    ASSERT_EQ(answer(), QLatin1String(source));
    ASSERT_NE(in("de"), in("fr"));
    {
        OwnedTranslator catalogue;
        EXPECT_EQ(catalogue.translator(), nullptr);
        EXPECT_TRUE(catalogue.translate(context, source).isEmpty());

        ASSERT_TRUE(catalogue.install(QStringLiteral(":/languages/de")));
        EXPECT_EQ(answer(), in("de"));
        EXPECT_EQ(catalogue.translate(context, source), in("de"));
        const QTranslator *german = catalogue.translator();

        EXPECT_FALSE(catalogue.install(QStringLiteral(":/languages/xx")));
        EXPECT_EQ(catalogue.translator(), german);
        EXPECT_EQ(answer(), in("de"));

        ASSERT_TRUE(catalogue.install(QStringLiteral(":/languages/fr")));
        EXPECT_EQ(answer(), in("fr"));
        catalogue.remove();
        // The German one went with the replacement, not only behind the French one.
        EXPECT_EQ(answer(), QLatin1String(source));
        EXPECT_EQ(catalogue.translator(), nullptr);

        ASSERT_TRUE(catalogue.install(QStringLiteral(":/languages/cz")));
        EXPECT_EQ(answer(), in("cz"));
    }
    EXPECT_EQ(answer(), QLatin1String(source));
}

// raise() puts the held catalogue in front of one installed after it, and only once.
TEST(OwnedTranslator, RaiseAnswersFirstAgain)
{
    OwnedTranslator catalogue;
    ASSERT_TRUE(catalogue.install(QStringLiteral(":/languages/de")));
    std::optional<QTranslator> later;
    later.emplace();
    ASSERT_TRUE(later->load(QStringLiteral(":/languages/fr")));
    QCoreApplication::installTranslator(&*later);
    EXPECT_EQ(answer(), in("fr"));

    catalogue.raise();
    catalogue.raise();
    EXPECT_EQ(answer(), in("de"));
    catalogue.remove();
    EXPECT_EQ(answer(), in("fr"));
    later.reset();
    EXPECT_EQ(answer(), QLatin1String(source));

    OwnedTranslator empty;
    empty.raise();
    EXPECT_EQ(empty.translator(), nullptr);
    EXPECT_EQ(answer(), QLatin1String(source));
}
