#pragma once

#include "config/ConfigRecord.h"
#include "platform/ModalSeam.h"
#include "tests/support/OnceEqual.h"
#include "tests/support/TempConfigDir.h"

#include <QByteArray>
#include <QDir>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <gtest/gtest.h>
#include <memory>

class QDialog;
class QTimer;
class TemplateDialog;

namespace TemplatesTest {

// The shipped configuration and template files.
QString shippedDir();
QStringList shippedFiles();
QByteArray shipped(const QString &fileName);

// While it lives, runs ACTION once on the next template dialog as soon as
// its modal run has begun (the action closes it).
class OnTemplateDialog
{
public:
    explicit OnTemplateDialog(std::function<void(TemplateDialog *)> action);
    ~OnTemplateDialog();

private:
    std::unique_ptr<QTimer> m_timer;
};
// Ticks the boxes of SECTIONS, types NAME and STEM and presses OK.
void fillAndAccept(TemplateDialog *dialog, const QString &name, const QString &stem, const QStringList &sections);

// Every file of DIR with its bytes; EXTRA adds hidden or system files.
QMap<QString, QByteArray> snapshot(const QString &dir, QDir::Filters extra = {});

// Runs the check of a template and the configuration file written with it
// by Python's json: the template carries the values of the file VALUES holds,
// and the configuration the settings BEFORE held with only its list changed.
// Empty on success, else what the check printed.
QString pythonCheck(const QString &templateFile, const QString &configFile, const QString &name,
                    const QStringList &included, const QList<QStringList> &list, const QByteArray &values,
                    const QByteArray &before);

// While it lives, the window's messages (boxes with one button) are acknowledged through the
// modal seam; what they showed is kept for the test to compare. Questions still need an
// answer queued with ModalSeam::setNextAnswer.
class Boxes
{
public:
    Boxes();
    ~Boxes();
    const QList<ModalSeam::Shown> &shown() const { return ModalSeam::recorded(); }
    QStringList texts() const;
    QStringList icons() const;
};

// A configuration directory holding the shipped files.
class TemplatesWindowTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite();
    void SetUp() override;

    QString configFile() const { return home.configFile(QStringLiteral("Pelgano.json")); }
    QString templateFile(const QString &stem) const { return home.configFile(stem + QStringLiteral(".json")); }
    ConfigRecord readRecord(const QString &path) const;
    // Reads the file, lets CHANGE edit the record and writes it back; false when the write fails.
    bool rewrite(const QString &path, const std::function<void(ConfigRecord &)> &change) const;

    TempConfigDir home;
};

} // namespace TemplatesTest
