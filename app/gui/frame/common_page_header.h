#pragma once
// The title bar of desktop sub-pages inside a SubHeaderBar: the title at the left, and at the right the
// extra actions, Save (only with showSave and an action), Delete (whenever it has an action) and the close
// button, which goes back.

#include <QList>
#include <QWidget>
#include <functional>
#include <optional>

class QLabel;

class CommonPageHeader : public QWidget
{
    Q_OBJECT
public:
    struct Options {
        QString title;
        std::function<void()> onSave;
        std::optional<QString> saveLabel; // the translation of "Save" when absent
        bool showSave = false;
        std::function<void()> onDelete;
        QList<QWidget *> actions;
    };
    explicit CommonPageHeader(Options options, QWidget *parent = nullptr);

    void _handleClose();

protected:
    void resizeEvent(QResizeEvent *) override;

private:
    QWidget *_buildCloseButton(QWidget *parent);

    QLabel *_title;
    QString _titleText;
};
