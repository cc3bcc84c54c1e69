#pragma once
// The place of one analytics card: a pulsing placeholder of the card's height while its dataset loads and
// holds nothing, nothing at all when the dataset is empty, else the card. A refetch with data on screen keeps
// the card.

#include <QWidget>
#include <functional>

class QVBoxLayout;

class DatasetSlot : public QWidget
{
    Q_OBJECT
public:
    struct Spec {
        std::function<bool()> loading;
        std::function<bool()> empty;
        std::function<QWidget *()> card;
        int placeholderHeight = 0;
        std::function<bool()> placeholder; // answering false: nothing while loading either
    };
    enum class Shows { nothing, placeholder, card };

    explicit DatasetSlot(Spec spec, QWidget *parent = nullptr);

    // Builds again from the dataset.
    void refresh();
    Shows shows() const { return _shows; }

private:
    Spec _spec;
    Shows _shows = Shows::nothing;
    QVBoxLayout *_layout;
};
