#pragma once
// The product's English translation table for the life of a test, as the running program has it.

#include "localization/app_translations.h"
#include "platform/translator.h"

struct EnglishTexts {
    EnglishTexts()
    {
        Translator::instance().setTable(AppTranslations::keys());
        Translator::instance().setLocale(QStringLiteral("en"), QStringLiteral("US"));
    }
    ~EnglishTexts() { Translator::instance().setTable({}); }
};
