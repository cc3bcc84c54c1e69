// The yardstick of the start-up benchmark: an empty Qt Widgets window of the main window's size that says
// when it is first painted, as kudelo does.

#include <QApplication>
#include <QWidget>
#include <cstdio>

namespace
{

class EmptyWindow : public QWidget
{
protected:
    void paintEvent(QPaintEvent *event) override
    {
        QWidget::paintEvent(event);
        if (!_painted) {
            _painted = true;
            std::fputs("First page painted\n", stderr);
            std::fflush(stderr);
        }
    }

private:
    bool _painted = false;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    EmptyWindow window;
    window.setGeometry(10, 10, 1280, 720);
    window.show();
    return QApplication::exec();
}
