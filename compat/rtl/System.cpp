#include "compat/rtl/System.h"

#include "compat/rtl/Exceptions.h"

#include <QHash>

TClass TObject::Classe()
{
    static const TClasse c = [] {
        TClasse r;
        r.Nom = QStringLiteral("TObject");
        r.TailleInstance = sizeof(TObject);
        r.Fabrique = &cv_detail::Fabriquer<TObject>;
        return r;
    }();
    return &c;
}

void TObject::DetruireInstance()
{
    BeforeDestruction();
    delete this;
}

bool TClasse::InheritsFrom(TClass autre) const
{
    for (TClass c = this; c; c = c->Parent)
        if (c == autre)
            return true;
    return false;
}

PTypeInfo TClasse::TypeInfo() const
{
    // One description per class, made on first use; class references live for
    // the whole run, so the description does too. The cache is never
    // destroyed: destroyed at exit, it would leave its descriptions unreachable
    // before the leak check runs.
    static auto* const infos = new QHash<TClass, PTypeInfo>;
    auto it = infos->constFind(this);
    if (it != infos->cend())
        return *it;
    auto* info = new TTypeInfo;
    info->Kind = tkClass;
    info->Nom = Nom;
    info->Classe = this;
    info->TailleDelphi = 8;
    info->AlignementDelphi = 8;
    info->TailleCpp = sizeof(void*);
    infos->insert(this, info);
    return info;
}

TObject* TClasse::Creer() const
{
    return Fabrique ? Fabrique() : nullptr;
}

void LeverTranstypageIncorrect()
{
    throw EInvalidCast();
}

PTypeInfo TTypeInfoDe<TClass>::Get()
{
    static PTypeInfo info = [] {
        auto* i = new TTypeInfo;
        i->Kind = tkClassRef;
        i->Nom = QStringLiteral("TClass");
        i->TailleDelphi = 8;
        i->AlignementDelphi = 8;
        i->TailleCpp = sizeof(TClass);
        i->Operations = cv_detail::OperationsDe<TClass>();
        return i;
    }();
    return info;
}
