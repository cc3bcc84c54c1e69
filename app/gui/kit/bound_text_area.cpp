/*
 * Builds the field as a small widget tree and ties its editor to the controller with two signal
 * connections. Typing runs from the editor's textChanged to the controller's setText, and a change
 * made elsewhere comes back through the controller's textChanged. The widgets belong to the
 * returned area, while the controller is only borrowed and is not kept alive here. An event filter
 * owned by the editor keeps the box's focused state current.
 */
#include "gui/kit/bound_text_area.h"

#include "gui/helpers/helpers.h"
#include "gui/kit/field_caption.h"
#include "gui/kit/icon_view.h"
#include "gui/kit/text_field_controller.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace
{

// Keeps the box's outline in step with the editor's focus, as the one-line fields do.
class FocusOutline : public QObject
{
public:
    // The editor is the parent, so the filter is deleted with it and the caller need not keep a
    // pointer.
    FocusOutline(QPlainTextEdit *edit, QFrame *box) : QObject(edit), _edit(edit), _box(box)
    {
        edit->installEventFilter(this);
        // Sets the state once now, as no focus event has been seen yet.
        apply();
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == _edit && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
            apply();
        // The base filter lets the event through, so the editor still reacts to the focus change
        // itself.
        return QObject::eventFilter(watched, event);
    }

private:
    void apply() { StyleRole::setState(_box, Style::State::focused, _edit->hasFocus()); }

    QPlainTextEdit *_edit;
    QFrame *_box;
};

} // namespace

QWidget *boundTextArea(TextFieldController &field, const TextAreaOptions &options, const QString &objectName,
                       QWidget *parent)
{
    auto *area = new QWidget(parent);
    area->setObjectName(objectName);
    auto *column = new QVBoxLayout(area);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // A label of blanks only gets neither a caption nor the gap below it.
    if (!options.label.trimmed().isEmpty()) {
        column->addWidget(FieldCaption::make(options.label, options.isRequired, area));
        column->addSpacing(Helpers::isDesktop() ? 8 : 5);
    }

    auto *box = new QFrame(area);
    box->setObjectName(QStringLiteral("textFieldBox"));
    StyleRole::set(box, Style::Role::fieldBox);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(Spacing::s3, Spacing::s2, Spacing::s1, Spacing::s2);
    row->setSpacing(Spacing::s1);
    if (options.prefixIcon)
        row->addWidget(new IconView(*options.prefixIcon, AppTheme::greyText, 20, box), 0, Qt::AlignTop);

    auto *edit = new QPlainTextEdit(box);
    edit->setObjectName(objectName + QStringLiteral("Edit"));
    edit->setAccessibleName(options.label);
    edit->setPlaceholderText(options.hint);
    edit->setFrameShape(QFrame::NoFrame);
    edit->viewport()->setAutoFillBackground(false);
    edit->setTabChangesFocus(true);
    edit->setInputMethodHints(Qt::ImhMultiLine);
    edit->setFont(AppTheme::font(AppTheme::textBody, QFont::DemiBold));
    edit->document()->setDocumentMargin(0);
    // Filled before the connections below exist, so the first text is not reported back to the
    // controller as an edit.
    edit->setPlainText(field.text());
    const int lines = qMax(1, options.lines);
    // Needs the font set above, as the height comes from its metrics: 2 lines with a spacing of 20
    // and no frame give 2 * 20 + 0 + 4 = 44. A line count of 0 or less counts as one line.
    edit->setFixedHeight(lines * edit->fontMetrics().lineSpacing() + 2 * edit->frameWidth() + 4);
    row->addWidget(edit, 1);
    new FocusOutline(edit, box);
    column->addWidget(box);

    // The controller may be deleted before the editor; the guarded pointer then turns typing into
    // a no-op.
    QPointer<TextFieldController> held(&field);
    QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [held, edit] {
        if (held)
            held->setText(edit->toPlainText());
    });
    // The comparison stops an edit from echoing back, and setPlainText on equal text would throw
    // away the cursor position and the undo history.
    QObject::connect(&field, &TextFieldController::textChanged, edit, [edit](const QString &text) {
        if (edit->toPlainText() != text)
            edit->setPlainText(text);
    });
    return area;
}
