#include "reading_marks.h"

#include "accessible_description.h"
#include "follow_design.h"
#include "reading_checks.h"

#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace bearing::ui {

namespace {

const char* const flagName = "readingFlag";
constexpr int flagSize = 7; // px

// A triangle in the field's top right corner, as a spreadsheet marks a cell with a remark.
class ReadingFlag : public QWidget {
public:
    explicit ReadingFlag(QWidget* field) : QWidget(field->parentWidget()), field_(field) {
        setObjectName(QString::fromLatin1(flagName));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        const QRect at = field->geometry();
        setGeometry(at.right() - flagSize, at.top() + 1, flagSize, flagSize);
        // Said by the field's own description; the flag itself is only ink.
        setAccessibleName({});
        hide();
    }

    QWidget* field() const { return field_; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath corner;
        corner.moveTo(0, 0);
        corner.lineTo(width(), 0);
        corner.lineTo(width(), height());
        corner.closeSubpath();
        painter.fillPath(corner, QColor(224, 112, 0));
    }

private:
    QWidget* field_;
};

template <typename Id> struct Marked {
    QPointer<ReadingFlag> flag;
    Id id;
    QString unit; // the field's own description, which the remark follows
};

template <typename Id> void refreshMark(const Marked<Id>& marked, const Design& design) {
    if (!marked.flag)
        return;
    const std::optional<checks::ReadingCheck> check = checks::checkReading(design, marked.id);
    const bool quiet = !check || check->stands();
    QWidget* field = marked.flag->field();
    const QString said = quiet ? QString() : check->flagText();
    field->setToolTip(said);
    const QString& unit = marked.unit;
    const QString description = said.isEmpty()   ? unit
                                : unit.isEmpty() ? said
                                                 : unit + u"；"_s + said;
    describe(field, description);
    marked.flag->setVisible(!quiet);
    marked.flag->raise();
    // The flag sits in the field's corner: a long entry ends short of it, not under it.
    if (auto* edit = qobject_cast<QLineEdit*>(field)) {
        const QMargins margins(0, 0, quiet ? 0 : flagSize, 0);
        if (edit->textMargins() != margins)
            edit->setTextMargins(margins);
    }
}

template <typename Id>
void markAll(QWidget* window, const Design& design, std::span<const Id> fields) {
    QList<Marked<Id>> all;
    for (Id id : fields) {
        QWidget* field = window->findChild<QWidget*>(QString::fromLatin1(nameOf(id)));
        Q_ASSERT(field);
        all.append({new ReadingFlag(field), id, field->accessibleDescription()});
    }
    // One connection for all the window's flags, each guarded: a field may still change while
    // the window takes its children down.
    const auto refresh = [all, &design] {
        for (const Marked<Id>& marked : all)
            refreshMark(marked, design);
    };
    followDesign(design, window, refresh);
    refresh();
}

} // namespace

void markReadings(QWidget* window, const Design& design, std::span<const Form1Id> fields) {
    markAll(window, design, fields);
}

void markReadings(QWidget* window, const Design& design, std::span<const Form2Id> fields) {
    markAll(window, design, fields);
}

QWidget* readingFlagOf(QWidget* field) {
    for (QWidget* flag : field->parentWidget()->findChildren<QWidget*>(
             QString::fromLatin1(flagName), Qt::FindDirectChildrenOnly))
        if (static_cast<ReadingFlag*>(flag)->field() == field)
            return flag;
    return nullptr;
}

} // namespace bearing::ui
