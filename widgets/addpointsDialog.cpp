#include "widgets/addpointsDialog.h"

#include "game/Points.h"
#include "ui_addpointsDialog.h"
#include "widgets/FormScale.h"
#include "widgets/Isolated.h"
#include "widgets/LabelElider.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QBoxLayout>
#include <QRegularExpression>
#include <QScreen>
#include <QTextBoundaryFinder>
#include <QWindow>

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QAccessibleAnnouncementEvent>
#endif

#include <algorithm>
#include <limits>

namespace {

// A player's name is shown whole up to this many letters.
constexpr int wholeNameLetters = 24;

// A whole number in the digits 0 to 9, of any length, with blanks around it where
// QString::toInt allows them: text that is a number, even where it is too large for an int.
bool isWholeNumber(const QString &text)
{
    static const QRegularExpression number(
        QStringLiteral("\\A[ \\t\\n\\v\\f\\r]*[+-]?[0-9]+[ \\t\\n\\v\\f\\r]*\\z"));
    return number.match(text).hasMatch();
}

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
// Qt before 6.8 cannot ask a screen reader to announce a text. It does tell of a
// notification as it shows, which Orca then reads out, so there the reason is one.
class ReasonAccessible : public QAccessibleWidget {
public:
    explicit ReasonAccessible(QLabel *label) : QAccessibleWidget(label, QAccessible::Notification)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<const QLabel *>(object())->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *reasonAccessible(const QString &, QObject *object)
{
    if (object->objectName() != QLatin1String("reasonLabel") ||
        !qobject_cast<addpointsDialog *>(object->parent()))
        return nullptr;
    return new ReasonAccessible(static_cast<QLabel *>(object));
}
#endif

} // namespace

addpointsDialog::addpointsDialog(QWidget *parent)
    : QDialog(parent), form(std::make_unique<Ui::addpointsDialog>())
{
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    static const bool reasonIsNotification = (QAccessible::installFactory(reasonAccessible), true);
    Q_UNUSED(reasonIsNotification);
#endif
    form->setupUi(this);
    drawnField = form->widget->geometry();
    drawnReason = form->reasonLabel->geometry();
    drawnButtons = form->buttonBox->geometry();
    drawnSize = size();
    // A reason's line: its height, and the gap between it and the field, which the buttons
    // then keep beneath it.
    drawnLine = drawnReason.height() + drawnReason.top() - drawnField.bottom() - 1;
    form->reasonLabel->hide();

    // The player's name stands out from the label before it. It keeps its room before the
    // field takes more than its least, and gives way only where the dialog cannot grow.
    QFont bold = form->nameLabel->font();
    bold.setBold(true);
    form->nameLabel->setFont(bold);
    new LabelElider(form->nameLabel);
    form->horizontalLayout->setStretchFactor(form->points, 1);
    // A number reads as typed, its sign first, in a right-to-left dialog too.
    form->points->setLayoutDirection(Qt::LeftToRight);

    formScale = new FormScale(this, nullptr, FormScale::Placement::ByForm);
    connect(formScale, &FormScale::fitted, this, &addpointsDialog::place);
    formScale->fit();

    // Once given, the reason follows the text, and goes as soon as the text can be added.
    connect(form->points, &QLineEdit::textChanged, this, [this] {
        if (!form->reasonLabel->isHidden())
            showReason(refusal());
    });
    // The buttons come first in the focus chain; typing goes to the field.
    form->points->setFocus();
}

addpointsDialog::~addpointsDialog() = default;

void addpointsDialog::setPlayer(const QString &name, int total)
{
    form->nameLabel->setText(name);
    //: The dialog's accessible description: whose points the amount is for.
    setAccessibleDescription(tr("Points for %1").arg(isolatedName(name)));
    this->total = total;
    place();
}

int addpointsDialog::points() const
{
    return form->points->text().toInt();
}

// Ok and Enter close the dialog only for an amount that can be added. For any other, the
// dialog says why, and leaves the text selected for the user to correct.
void addpointsDialog::accept()
{
    const QString reason = refusal();
    if (reason.isEmpty()) {
        QDialog::accept();
        return;
    }
    // Shown afresh each time, so that a screen reader tells of it again.
    form->reasonLabel->hide();
    showReason(reason);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(form->points, reason);
    announcement.setPoliteness(QAccessible::AnnouncementPoliteness::Assertive);
    QAccessible::updateAccessibility(&announcement);
#endif
    form->points->setFocus();
    form->points->selectAll();
}

// Why the typed text cannot be added to the total, or nothing where it can. What can be
// added is exactly what QString::toInt reads as a number, and then only up to the limits
// of an int for the sum.
QString addpointsDialog::refusal() const
{
    const QString text = form->points->text();
    bool isInt = false;
    const int amount = text.toInt(&isInt);
    if (isInt && checkedSum(total, amount))
        return {};
    if (!isInt && !isWholeNumber(text)) {
        //: Shown when the amount typed is not a whole number. %1 is 5 and %2 is -3.
        return tr("Type a whole number in the digits 0 to 9, such as %1 or %2.")
            .arg(isolatedNumber(5), isolatedNumber(-3));
    }

    // A number the total cannot take: the sum, or the number itself, is past a limit.
    constexpr qint64 highest = std::numeric_limits<int>::max();
    constexpr qint64 lowest = std::numeric_limits<int>::min();
    const bool upwards = isInt ? amount > 0 : !text.contains(QLatin1Char('-'));
    if (upwards) {
        //: Shown when the amount would take the total above the highest total there is.
        return tr("A total goes no higher than %1: add at most %2.")
            .arg(isolatedNumber(highest), isolatedNumber(std::min(highest, highest - total)));
    }
    //: Shown when the amount would take the total below the lowest total there is.
    return tr("A total goes no lower than %1: take away at most %2.")
        .arg(isolatedNumber(lowest), isolatedNumber(std::min(-lowest, total - lowest)));
}

void addpointsDialog::showReason(const QString &reason)
{
    form->reasonLabel->setText(reason);
    form->reasonLabel->setHidden(reason.isEmpty());
    place();
}

// The dialog as drawn, at the factor, and drawn larger where it shows more than the drawing
// holds. The player's name is whole: the dialog is wider by what the name lacks, and where its
// screen has no room for that, the label, the name and the field each take a line of their own.
// While the dialog gives a reason, it is taller by the reason's lines beneath the field, which
// move the buttons down.
void addpointsDialog::place()
{
    const qreal factor = formScale->factor();
    // How much longer a drawn span must be for its length at the factor to reach length.
    const auto growth = [factor](int drawnStart, int drawnLength, int length) {
        const auto scaledLength = [&](int grown) {
            return FormScale::scaled(QRect(drawnStart, 0, drawnLength + grown, 1), factor).width();
        };
        int grown = std::max(0, int(length / factor) - drawnLength);
        while (scaledLength(grown) < length)
            ++grown;
        return grown;
    };

    QBoxLayout *line = form->horizontalLayout;
    const int nameNeeds = nameWidth();
    line->setDirection(QBoxLayout::LeftToRight);
    const int lineNeeds =
        line->totalMinimumSize().width() + nameNeeds - form->nameLabel->minimumWidth();
    int wider = growth(drawnField.left(), drawnField.width(), lineNeeds);
    const int roomLeft = widthLeftOnScreen();
    const bool apart = wider > roomLeft;
    if (apart) {
        line->setDirection(QBoxLayout::TopToBottom);
        wider = growth(drawnField.left(), drawnField.width(),
                       std::max(line->totalMinimumSize().width(), nameNeeds));
    }
    wider = std::min(wider, roomLeft);
    // Apart, the line with the field is drawn three times, each with the gap beneath it.
    const int gap = drawnLine - drawnReason.height();
    const int lines = apart ? 2 * (drawnField.height() + gap) : 0;
    // The next fit measures the line's widgets on the lines they take, as far as drawn.
    formScale->setDrawn(form->widget, drawnField.adjusted(0, 0, 0, lines));
    const QRect field = drawnField.adjusted(0, 0, wider, lines);

    QRect reason = drawnReason.adjusted(0, lines, wider, lines);
    int taller = lines;
    if (!form->reasonLabel->isHidden()) {
        const int needs =
            form->reasonLabel->heightForWidth(FormScale::scaled(reason, factor).width());
        const int more = growth(reason.top(), reason.height(), needs);
        reason.setHeight(reason.height() + more);
        taller += drawnLine + more;
    }

    const QSize room = FormScale::scaled(drawnSize + QSize(wider, taller), factor);
    const auto put = [&](QWidget *widget, const QRect &drawn) {
        widget->setGeometry(FormScale::placed(drawn, factor, room, layoutDirection()));
    };
    put(form->widget, field);
    put(form->reasonLabel, reason);
    put(form->buttonBox, drawnButtons.translated(wider, taller));
    resize(room);
}

// The width the player's name takes whole, up to its first wholeNameLetters letters: a longer
// name gives way with "…" beyond them.
int addpointsDialog::nameWidth() const
{
    const QLabel *name = form->nameLabel;
    QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, name->text());
    qsizetype end = 0;
    for (int letter = 0; letter < wholeNameLetters && end >= 0; ++letter)
        end = letters.toNextBoundary();
    const QFontMetrics metrics = name->fontMetrics();
    const int beyond = end < 0 ? 0
                               : metrics.horizontalAdvance(name->text()) -
                                     metrics.horizontalAdvance(name->text().left(end));
    return name->sizeHint().width() - beyond;
}

// How much wider than drawn the dialog may be drawn at its factor, frame included, on its
// screen. Until it is shown it has no frame of its own: it opens over its main window, which
// the window manager frames alike.
int addpointsDialog::widthLeftOnScreen() const
{
    const QWindow *own = windowHandle();
    const QWindow *owner = own ? own->transientParent() : nullptr;
    const QWindow *framed = isVisible() || !owner ? own : owner;
    const QScreen *on = framed ? framed->screen() : screen();
    const QMargins frame = framed ? framed->frameMargins() : QMargins();
    const int room = on->availableGeometry().width() - frame.left() - frame.right();
    return std::max(0, int(room / formScale->factor()) - drawnSize.width());
}
