#pragma once
// Records for the chart tests written as JSON, and the translation table every chart reads.

#include "localization/app_translations.h"
#include "platform/translator.h"

#include "core/models/json_value.h"
#include <QList>
#include <gtest/gtest.h>

template <class T> QList<T> recordsOf(const Json &array)
{
    QList<T> records;
    for (const Json &element : array)
        records.append(T::fromJson(element));
    return records;
}

class ChartTest : public testing::Test
{
protected:
    void SetUp() override { Translator::instance().setTable(AppTranslations::keys()); }
};
