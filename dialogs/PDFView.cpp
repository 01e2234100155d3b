/*
 * Builds a viewer window around one PDF, all in the constructor. The catalogue is installed first,
 * then the document is loaded and handed to the page view; a failed load puts a translated notice
 * over that view and the window still comes up. notice() tells the two outcomes apart.
 */
#include "dialogs/PDFView.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPdfDocument>
#include <QPdfView>
#include <QScreen>

namespace {

constexpr int viewerWidth = 1200;
constexpr int viewerHeight = 800;
// The view sits this far inside every edge, so its scroll bars stay visible.
constexpr int margin = 5;
constexpr qreal zoom = 1.4;

} // namespace

QString PDFView::s_myLanguage;
QString PDFView::text_OK;
bool PDFView::goback = false;

PDFView::PDFView(const QString &language, const QString &path, QWidget *parent)
    : QDialog(parent),
      m_path(path)
{
    s_myLanguage = language;
    // Must come before the tr() calls below: the notice is translated when it is made and not
    // again later.
    set_language(language);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    m_document = new QPdfDocument(this);
    const QPdfDocument::Error error = m_document->load(path);

    PDFWidget = new QPdfView(this);
    PDFWidget->setObjectName(QStringLiteral("PDFWidget"));
    PDFWidget->setGeometry(margin, margin, viewerWidth - 2 * margin, viewerHeight - 2 * margin);
    PDFWidget->setPageMode(QPdfView::PageMode::MultiPage);
    PDFWidget->setDocument(m_document);
    PDFWidget->setZoomFactor(zoom);

    if (error != QPdfDocument::Error::None) {
        // An empty view alone would not tell the user which file is wanted.
        const QString shown = QDir::toNativeSeparators(path);
        const QString text = QFileInfo::exists(path) ? tr("The document %1 cannot be read.").arg(shown)
                                                     : tr("The document %1 is missing.").arg(shown);
        // Made after the view, so as the later sibling it is drawn on top of it.
        m_notice = new QLabel(text, this);
        m_notice->setObjectName(QStringLiteral("NoticeLabel"));
        m_notice->setAlignment(Qt::AlignCenter);
        m_notice->setWordWrap(true);
        m_notice->setTextInteractionFlags(Qt::TextSelectableByMouse);
        m_notice->setGeometry(PDFWidget->geometry());
    }

    setFont(QFont(QStringLiteral("Arial"), 11));
    resize(viewerWidth, viewerHeight);

    // With a free area of 1920 x 1040 the top left corner lands at (360, 120).
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

PDFView::~PDFView() = default;

void PDFView::set_language(const QString &language)
{
    // Asks this viewer's own catalogue rather than tr(), which a catalogue installed later could
    // answer. When loading fails, text_OK keeps its last value.
    if (m_catalogue.install(language))
        text_OK = m_catalogue.translate("PDFView", "OK");
}

void PDFView::SaveData()
{
    goback = true;
    close();
}

QString PDFView::notice() const { return m_notice ? m_notice->text() : QString(); }
