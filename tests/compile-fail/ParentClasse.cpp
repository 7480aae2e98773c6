// CV_CLASSE refuses a parent that is not the class's nearest declared
// ancestor. Each FAUTE_* macro puts one fault in; without any, this compiles.

#include "compat/rtl/System.h"

class TAncetre : public TObject
{
    CV_CLASSE(TAncetre, TObject)
};

class TMilieu : public TAncetre
{
    CV_CLASSE(TMilieu, TAncetre)
};

// A C++ helper between two classes of the model: it has no class reference
// of its own, so the classes below it name TMilieu.
class TAide : public TMilieu
{
};

class TEtrangere : public TObject
{
    CV_CLASSE(TEtrangere, TObject)
};

#if defined(FAUTE_PARENT_NON_BASE)
class TFille : public TAide
{
    CV_CLASSE(TFille, TEtrangere)
};
#elif defined(FAUTE_PARENT_SAUTE)
class TFille : public TAide
{
    CV_CLASSE(TFille, TAncetre)
};
#elif defined(FAUTE_PARENT_NON_DECLARE)
class TFille : public TAide
{
    CV_CLASSE(TFille, TAide)
};
#else
class TFille : public TAide
{
    CV_CLASSE(TFille, TMilieu)
};
#endif

TClass ClasseFille()
{
    return TFille::Classe();
}
