/*
 * Supplies what the template tests share: access to the shipped files, helpers that drive a modal
 * template dialog, directory snapshots, a check run by Python, and a fixture with its own
 * configuration directory. A test typically creates OnTemplateDialog before the call that opens
 * the dialog, since that call blocks, and lets the action fill in and close it. Boxes works on the
 * list kept by ModalSeam, which is shared by the whole program.
 */
#include "tests/templates/TemplatesFixture.h"

#include "config/ConfigClass.h"
#include "resources/PelganoResources.h"
#include "templates/TemplateDialog.h"
#include "tests/support/RequireChild.h"

#include <QApplication>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>

namespace TemplatesTest {

QString shippedDir() { return QStringLiteral(PELGANO_SOURCE_DIR "/ConfigData"); }

QStringList shippedFiles() { return QDir(shippedDir()).entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name); }

QByteArray shipped(const QString &fileName)
{
    return TempConfigDir::readBytes(shippedDir() + QLatin1Char('/') + fileName);
}

// Polls every 5 ms, because the dialog does not exist yet when this object is created. Destroying
// the object deletes the timer and so ends the wait.
OnTemplateDialog::OnTemplateDialog(std::function<void(TemplateDialog *)> action)
    : m_timer(std::make_unique<QTimer>())
{
    QTimer *timer = m_timer.get();
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, action]() {
        auto *dialog = qobject_cast<TemplateDialog *>(QApplication::activeModalWidget());
        // Another modal window, or a dialog not visible yet, leaves the timer running for the next
        // try.
        if (!dialog || !dialog->isVisible())
            return;
        // Stopped before the action runs: an action that processes events could otherwise be
        // entered a second time.
        timer->stop();
        action(dialog);
    });
    timer->start();
}

// Defined here because the header only declares QTimer, and unique_ptr needs the complete type to
// delete it.
OnTemplateDialog::~OnTemplateDialog() = default;

void fillAndAccept(TemplateDialog *dialog, const QString &name, const QString &stem, const QStringList &sections)
{
    // QTest types ASCII only; other letters go in as a paste would.
    const bool ascii = std::all_of(name.begin(), name.end(), [](QChar c) { return c.unicode() < 0x80; });
    // For example, "ä" is U+00E4, or 228, which is not below 128, so a name containing it is
    // inserted as a whole.
    if (ascii)
        QTest::keyClicks(dialog->templateNameEdit(), name);
    else
        dialog->templateNameEdit()->insert(name);
    QTest::keyClicks(dialog->fileNameEdit(), stem);
    for (const QString &section : sections) {
        QCheckBox *box = dialog->sectionCheckBox(section);
        // Clicks 8 pixels from the left edge at half height, where the box itself is drawn. The
        // default, the widget's centre, can miss the part that reacts when the check box is wide
        // and has no text.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    }
    QTest::mouseClick(requireChild<QPushButton>(dialog, QStringLiteral("OkButton")), Qt::LeftButton);
}

// Two snapshots compare equal only if the same names hold the same bytes, so added, removed and
// changed files all show up.
QMap<QString, QByteArray> snapshot(const QString &dir, QDir::Filters extra)
{
    QMap<QString, QByteArray> files;
    for (const QString &name : QDir(dir).entryList(QDir::Files | extra))
        files.insert(name, TempConfigDir::readBytes(dir + QLatin1Char('/') + name));
    return files;
}

QString pythonCheck(const QString &templateFile, const QString &configFile, const QString &name,
                    const QStringList &included, const QList<QStringList> &list, const QByteArray &values,
                    const QByteArray &before)
{
    // Removed when the function returns, which is after the wait for Python, so the script can
    // read the files for its whole run.
    QTemporaryDir tmp;
    const QString valuesFile = tmp.filePath(QStringLiteral("values.json"));
    const QString beforeFile = tmp.filePath(QStringLiteral("before.json"));
    TempConfigDir::writeBytes(valuesFile, values);
    TempConfigDir::writeBytes(beforeFile, before);
    QJsonArray triples;
    for (const QStringList &triple : list)
        triples.append(QJsonArray::fromStringList(triple));
    QJsonObject expected;
    expected.insert(QStringLiteral("name"), name);
    expected.insert(QStringLiteral("included"), QJsonArray::fromStringList(included));
    expected.insert(QStringLiteral("list"), triples);
    expected.insert(QStringLiteral("values"), valuesFile);
    expected.insert(QStringLiteral("before"), beforeFile);
    const QString expectedFile = tmp.filePath(QStringLiteral("expected.json"));
    TempConfigDir::writeBytes(expectedFile, QJsonDocument(expected).toJson());

    QProcess python;
    // Error output is merged in, so a Python traceback becomes part of the returned message.
    python.setProcessChannelMode(QProcess::MergedChannels);
    python.start(QStringLiteral(PELGANO_PYTHON),
                 {QStringLiteral(PELGANO_SOURCE_DIR "/tests/oracles/check_template_files.py"),
                  shippedDir() + QStringLiteral("/Pelgano.json"), templateFile, configFile, expectedFile});
    // Also false when Python could not be started, so both cases give the same message.
    if (!python.waitForFinished(60000))
        return QStringLiteral("python did not finish");
    const QString output = QString::fromUtf8(python.readAll());
    return python.exitStatus() == QProcess::NormalExit && python.exitCode() == 0
        ? QString()
        : QStringLiteral("python check failed: ") + output;
}

// Clears what earlier code left in the shared list. Two objects alive at once would share that
// list, and the first one destroyed would end the acknowledging for both.
Boxes::Boxes()
{
    ModalSeam::clearRecorded();
    ModalSeam::setAcknowledgeMessages(true);
}

Boxes::~Boxes()
{
    ModalSeam::setAcknowledgeMessages(false);
    ModalSeam::clearRecorded();
}

QStringList Boxes::texts() const
{
    QStringList out;
    for (const ModalSeam::Shown &box : shown())
        out.append(box.text);
    return out;
}

QStringList Boxes::icons() const
{
    QStringList out;
    for (const ModalSeam::Shown &box : shown())
        out.append(box.icon);
    return out;
}

void TemplatesWindowTest::SetUpTestSuite() { PelganoResources::init(); }

void TemplatesWindowTest::SetUp()
{
    // A fatal failure in SetUp() makes gtest skip the test body.
    ASSERT_TRUE(home.isValid());
    for (const QString &name : shippedFiles())
        TempConfigDir::writeBytes(home.configFile(name), shipped(name));
}

ConfigRecord TemplatesWindowTest::readRecord(const QString &path) const
{
    ConfigClass cc;
    return cc.ReadJSON(path).object;
}

// The change is made to a record in memory, and the file stays as it was until WriteJSON() runs.
bool TemplatesWindowTest::rewrite(const QString &path, const std::function<void(ConfigRecord &)> &change) const
{
    ConfigRecord record = readRecord(path);
    change(record);
    return ConfigClass().WriteJSON(path, record).ok;
}

} // namespace TemplatesTest
