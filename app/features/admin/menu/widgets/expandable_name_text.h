#pragma once
// A dish name in bold 13 points: at most two lines ending in an ellipsis while collapsed, every line while
// expanded; a click flips between the two. Each card keeps its own state.

#include <QLabel>

class ExpandableNameText : public QLabel
{
    Q_OBJECT
public:
    explicit ExpandableNameText(const QString &name, QWidget *parent = nullptr);

    bool isExpanded() const { return _expanded; }
    QString fullText() const { return _name; }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void refresh();

    QString _name;
    bool _expanded = false;
};
