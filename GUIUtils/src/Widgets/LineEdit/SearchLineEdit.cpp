/*
 * Delays search reports, draws the search icon and splits search texts into words. A change of the
 * inner edit's text, typed or set, reaches onSearchChange(), which restarts a single-shot timer
 * unless mMuted is set; applySearch() then emits the text found at the timeout. The icon sits in a
 * square as wide as the field is high, so the text margins depend on the height and are worked out
 * again at each resize.
 */
#include "SearchLineEdit.h"

#include "ImageUtils.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>

namespace {
const int SEARCH_DELAY_MS = 300;
const int DEFAULT_SEARCH_HEIGHT = 30;
const char* const SEARCH_ICON = ":/search_edit/search_icon.png";
} // namespace

PrivateLineEditSearch::PrivateLineEditSearch(QWidget* parent)
    : QLineEdit(parent)
{
    // The margins of construction are kept because computeTextMargings() adds the icon's width to
    // them; adding it to the current margins would widen the left one at each resize.
    const QMargins margins = textMargins();
    mSavedMarginLeft = margins.left();
    mSavedMarginRight = margins.right();
    mSavedMarginTop = margins.top();
    mSavedMarginBottom = margins.bottom();
    mMarginRight = mSavedMarginRight;
    setClearButtonEnabled(true);
    setAttribute(Qt::WA_MacShowFocusRect, false);
}

void PrivateLineEditSearch::updateGui()
{
    const QPalette palette = QGuiApplication::palette();
    const QPixmap source(QString::fromLatin1(SEARCH_ICON));
    mIcon = QIcon(ImageUtils::colorized(source, palette.color(QPalette::Active, QPalette::Text)));
    mIcon.addPixmap(
        ImageUtils::colorized(source, palette.color(QPalette::Disabled, QPalette::Text)),
        QIcon::Disabled, QIcon::Off);
}

void PrivateLineEditSearch::setMarginRight(int margin)
{
    // Replaces the right margin taken at construction instead of adding to it.
    mMarginRight = margin;
    computeTextMargings();
}

void PrivateLineEditSearch::computeTextMargings()
{
    const int iconWidth = mIcon.isNull() ? 0 : height();
    setTextMargins(mSavedMarginLeft + iconWidth, mSavedMarginTop, mMarginRight, mSavedMarginBottom);
}

void PrivateLineEditSearch::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    if (mIcon.isNull()) {
        return;
    }
    const int fieldHeight = height();
    // With a height of 30 the inset is 6 and the side 18, so 6 + 18 + 6 fills exactly the 30
    // pixels that computeTextMargings() keeps free.
    const int inset = static_cast<int>(fieldHeight * 0.2);
    const int side = fieldHeight - 2 * inset;
    const QPixmap pixmap = mIcon.pixmap(
        QSize(side, side), isEnabled() ? QIcon::Normal : QIcon::Disabled, QIcon::Off);
    QRect target(0, 0, side, side);
    target.moveCenter(QPoint(target.center().x(), rect().center().y()));
    target.moveLeft(inset);
    QPainter painter(this);
    painter.drawPixmap(target, pixmap);
}

void PrivateLineEditSearch::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    computeTextMargings();
}

SearchLineEdit::SearchLineEdit(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    mLineEdit = new PrivateLineEditSearch(this);
    layout->addWidget(mLineEdit, 0);

    connect(mLineEdit, &QLineEdit::textChanged, this, &SearchLineEdit::onSearchChange);
    mSearchTimer.setInterval(SEARCH_DELAY_MS);
    mSearchTimer.setSingleShot(true);
    connect(&mSearchTimer, &QTimer::timeout, this, &SearchLineEdit::applySearch);

    setSearchHeight(DEFAULT_SEARCH_HEIGHT);
    setPlaceholderText(tr("Search placeholder"));
    updateGui();
}

QString SearchLineEdit::text() const
{
    return mLineEdit->text();
}

void SearchLineEdit::setText(const QString& text)
{
    mLineEdit->setText(text);
}

void SearchLineEdit::setPlaceholderText(const QString& text)
{
    mLineEdit->setPlaceholderText(text);
}

void SearchLineEdit::setSearchHeight(int height)
{
    mLineEdit->setFixedHeight(height);
}

QPointer<PrivateLineEditSearch> SearchLineEdit::lineEdit() const
{
    return mLineEdit;
}

void SearchLineEdit::updateGui()
{
    mLineEdit->updateGui();
}

void SearchLineEdit::clearWithoutSignal()
{
    // QLineEdit emits its own textChanged inside clear(), so the flag has to be set before that
    // call to keep onSearchChange() from starting the timer.
    mMuted = true;
    mLineEdit->clear();
    mLineEdit->repaint();
    mMuted = false;
}

void SearchLineEdit::applySearch()
{
    // Painted at once, so that the field shows the typed text before the connected slots run,
    // however long they take.
    mLineEdit->repaint();
    emit textChanged(mLineEdit->text());
}

void SearchLineEdit::onSearchChange(const QString& search)
{
    Q_UNUSED(search)
    if (mMuted) {
        return;
    }
    // start() on a running timer begins the wait anew: keys at 0, 200 and 400 ms give one report
    // at 700 ms.
    mSearchTimer.start();
}

bool SearchLineEdit::event(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange) {
        updateGui();
    }
    return QWidget::event(event);
}

QStringList SearchLineEdit::basicSplitWords(const QString& text)
{
    static const QRegularExpression notAsciiWord(QStringLiteral("[^a-zA-Z0-9\\s]"));
    // Unicode classes, so that accented letters survive until their accents are removed.
    static const QRegularExpression punctuation(
        QStringLiteral("[^\\w\\s]"), QRegularExpression::UseUnicodePropertiesOption);

    // "Crème-Brûlée, crème" is lower-cased and its punctuation turned into spaces, then the loop
    // makes it "creme brulee  creme", which ends as the two words creme and brulee. Punctuation
    // becomes a space, not nothing, so that joined words separate.
    QString cleaned = text.toLower().simplified();
    cleaned.replace(punctuation, QStringLiteral(" "));

    QString folded;
    folded.reserve(cleaned.size());
    for (const QChar c : qAsConst(cleaned)) {
        if (c.unicode() < 256) {
            // Decomposition turns è into e and a combining accent, which the ASCII filter then
            // drops. Characters from U+0100 on are copied unchanged, since that filter would
            // delete a Cyrillic letter altogether.
            folded += QString(c).normalized(QString::NormalizationForm_D).remove(notAsciiWord);
        } else {
            folded += c;
        }
    }

    QSet<QString> words;
    for (const QString& word : folded.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        words.insert(word);
    }
    return words.values();
}
