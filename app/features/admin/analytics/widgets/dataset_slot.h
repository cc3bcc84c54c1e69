#pragma once
// The place of one analytics card: a pulsing placeholder of the card's height while its dataset loads and
// holds nothing, nothing at all when the dataset is empty, else the card. A refetch with data on screen keeps
// the card. A slot made held stands the placeholder where its card would be until release() builds the card:
// a page builds first the cards its window shows.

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
        bool held = false;
    };
    enum class Shows { nothing, placeholder, card };

    explicit DatasetSlot(Spec spec, QWidget *parent = nullptr);

    // Builds again from the dataset.
    void refresh();
    // What the dataset calls for; a held slot's card is not built yet.
    Shows shows() const { return _shows; }
    bool isHeld() const { return _held; }
    // Builds the card a held slot stands in for, and every later one at once.
    void release();
    // The next cards wait for release() again.
    void hold() { _held = true; }

private:
    Spec _spec;
    Shows _shows = Shows::nothing;
    bool _held;
    bool _cardBuilt = false;
    QVBoxLayout *_layout;
};
