/*
 * Builds a styled column with an endless progress bar, and adds a label below it only when there
 * is text to show.
 */
#include "gui/helpers/loading_view.h"

#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

LoadingView::LoadingView(const QString &text, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("loadingDialog"));
    // A QWidget subclass does not paint its style sheet background without this attribute.
    setAttribute(Qt::WA_StyledBackground);
    StyleRole::set(this, Style::Role::modal);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(Spacing::s6, Spacing::s6, Spacing::s6, Spacing::s6);
    layout->setSpacing(Spacing::s3);
    auto *busy = new QProgressBar(this);
    busy->setObjectName(QStringLiteral("loadingIndicator"));
    // An equal minimum and maximum of 0 puts QProgressBar into its busy mode, with no percentage.
    busy->setRange(0, 0);
    busy->setTextVisible(false);
    busy->setFixedSize(160, 6);
    layout->addWidget(busy, 0, Qt::AlignHCenter);
    if (!text.isEmpty()) {
        auto *label = new QLabel(text, this);
        label->setObjectName(QStringLiteral("loadingText"));
        // Shows markup characters in the text literally.
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        layout->addWidget(label);
    }
}
