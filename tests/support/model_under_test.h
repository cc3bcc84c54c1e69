#pragma once
// A list model under QAbstractItemModelTester, which fails the test on any inconsistent signal or index,
// with spies on the signals a view follows. clearSpies() makes the spies count from that point.
//
//   struct Board : ModelUnderTest<OrderBoardModel> { … model.resetRows(firstPage); clearSpies(); };

#include <QAbstractItemModelTester>
#include <QSignalSpy>

template <class Model> struct ModelUnderTest {
    void clearSpies()
    {
        for (QSignalSpy *spy : {&inserted, &removed, &moved, &changed, &reset})
            spy->clear();
    }

    Model model;
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
    QSignalSpy inserted{&model, &QAbstractItemModel::rowsInserted};
    QSignalSpy removed{&model, &QAbstractItemModel::rowsRemoved};
    QSignalSpy moved{&model, &QAbstractItemModel::rowsMoved};
    QSignalSpy changed{&model, &QAbstractItemModel::dataChanged};
    QSignalSpy reset{&model, &QAbstractItemModel::modelReset};
};
