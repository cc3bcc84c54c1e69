#pragma once
// A wrapping label that shows at most a given number of lines and ends the last one in an ellipsis when
// the text is longer; no limit (0) shows the whole text.

#include <QLabel>

class LineLimitedLabel : public QLabel
{
    Q_OBJECT
public:
    LineLimitedLabel(QString text, int maxLines, QWidget *parent = nullptr);

    QString fullText() const { return _fullText; }
    int maxLines() const { return _maxLines; }
    void setMaxLines(int maxLines);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QString shownText(int width) const;

    QString _fullText;
    int _maxLines;
};
