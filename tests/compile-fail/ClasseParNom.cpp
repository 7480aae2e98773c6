// A class whose objects are rebuilt from its class reference (a reader that
// finds it by name, a factory, a clone) or looked up by class must declare
// its own CV_CLASSE: without it, it would be named, found and rebuilt as its
// parent. Each FAUTE_* macro puts one fault in; without any, this compiles.

#include "core/serialization/ObjetSerialisable.h"

class TPointEssai : public TObjetSerialisable
{
    CV_CLASSE(TPointEssai, TObjetSerialisable)
    Integer X = 0;
};

#if defined(FAUTE_LECTURE_PAR_NOM) || defined(FAUTE_FABRIQUE) || defined(FAUTE_RECHERCHE_PAR_CLASSE)
class TPoint3DEssai : public TPointEssai
{
public:
    Integer Z = 0;
};
#else
class TPoint3DEssai : public TPointEssai
{
    CV_CLASSE(TPoint3DEssai, TPointEssai)
    Integer Z = 0;
};
#endif

#if !defined(FAUTE_FABRIQUE) && !defined(FAUTE_RECHERCHE_PAR_CLASSE)
Ref<IMetaInfoClasse> DeclarerPourLaLecture()
{
    return TObjetSerialisable::DeclarerMetaInfoClasse<TPoint3DEssai>();
}
#endif

#if !defined(FAUTE_LECTURE_PAR_NOM) && !defined(FAUTE_RECHERCHE_PAR_CLASSE)
TObject* Fabriquer()
{
    return Nouveau<TPoint3DEssai>();
}
#endif

#if !defined(FAUTE_LECTURE_PAR_NOM) && !defined(FAUTE_FABRIQUE)
TPoint3DEssai* Trouver(const TDictionnaireObjetParClasse& ADictionnaire)
{
    return ADictionnaire.Get<TPoint3DEssai>(true);
}
#endif
