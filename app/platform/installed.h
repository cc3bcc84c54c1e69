#pragma once
// One slot per `Tag` for what a higher level installs for a lower one to call (a builder, a set of links):
// the lower level declares the slot and calls through it, the composition root fills it.
//
//   struct SalesCardsSlot;                                    // a tag, never defined
//   Installed<SalesCardsSlot, Builder>::value() = builder;   // by the root
//   if (const Builder &build = Installed<SalesCardsSlot, Builder>::value()) build();

template <class Tag, class Value> struct Installed {
    static Value &value()
    {
        static Value installed;
        return installed;
    }
};
