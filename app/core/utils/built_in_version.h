#pragma once
// The version this program was built as, e.g. {"1.0.0", "1035"} from "1.0.0+1035": shown in the guest's
// drawer and the About page, and compared by the update check.

#include <QString>

struct BuiltInVersion {
    QString version;
    QString buildNumber;

    // Split at the first "+"; no build number when there is none.
    static BuiltInVersion read();
};
