#include "core/serialization/SerialisateurParametre.h"

#include "core/serialization/SerialisateurParametreOutils.h"

#include "compat/rtl/Classes.h"

#include <algorithm>
#include <cstring>
#include <new>

using namespace cv_parametres;

void VerifierNombreLu(IFormatter* AFormateur, Int64 ANombre, Int64 AOctetsParElement)
{
    if (ANombre < 0)
        throw EReadError();
    TStream* flux = AFormateur ? AFormateur->GetFlux() : nullptr;
    if (!flux || AOctetsParElement <= 0)
        return;
    const Int64 reste = std::max<Int64>(0, flux->Size() - flux->Position());
    if (ANombre > reste / AOctetsParElement)
        throw EReadError();
}

// ---------------------------------------------------------------------------
// Containers

TConteneurParametreValeur::TConteneurParametreValeur(const QString& ANom, ISerialisateurParametre* ASerialisateur,
                                                     std::size_t ATailleMinimale)
    : TConteneurParametre(ANom, nullptr), FSerialisateur(ASerialisateur)
{
    FTaille = std::max({ATailleMinimale, ASerialisateur->GetTailleMemoire(), std::size_t(1)});
    FAlignement = std::max(ASerialisateur->GetAlignementMemoire(), alignof(std::max_align_t));
    FAdresseValeur = ::operator new(FTaille, std::align_val_t(FAlignement));
    std::memset(FAdresseValeur, 0, FTaille);
    try {
        ASerialisateur->ConstruireValeur(FAdresseValeur);
    } catch (...) {
        ::operator delete(FAdresseValeur, std::align_val_t(FAlignement));
        throw;
    }
}

TConteneurParametreValeur::~TConteneurParametreValeur()
{
    FSerialisateur->DetruireValeur(FAdresseValeur);
    ::operator delete(FAdresseValeur, std::align_val_t(FAlignement));
}

TStockageElements::TStockageElements(const Ref<ISerialisateurParametre>& AElement, Integer ANombre)
    : FElement(AElement), FNombre(std::max(ANombre, 0))
{
    const std::size_t pas = FElement->GetTailleMemoire();
    const std::size_t taille = pas * std::size_t(FNombre);
    if (taille == 0)
        return;
    const std::size_t alignement = std::max(FElement->GetAlignementMemoire(), alignof(std::max_align_t));
    FMemoire = ::operator new(taille, std::align_val_t(alignement));
    std::memset(FMemoire, 0, taille);
    Integer construits = 0;
    try {
        for (; construits < FNombre; ++construits)
            FElement->ConstruireValeur(Element(construits));
    } catch (...) {
        while (construits > 0)
            FElement->DetruireValeur(Element(--construits));
        ::operator delete(FMemoire, std::align_val_t(alignement));
        throw;
    }
}

TStockageElements::~TStockageElements()
{
    if (!FMemoire)
        return;
    for (Integer i = FNombre; i > 0; --i)
        FElement->DetruireValeur(Element(i - 1));
    ::operator delete(FMemoire, std::align_val_t(std::max(FElement->GetAlignementMemoire(), alignof(std::max_align_t))));
}

void* TStockageElements::Element(Integer AIndice) const
{
    return Decaler(FMemoire, FElement->GetTailleMemoire() * std::size_t(AIndice));
}

// ---------------------------------------------------------------------------
// TSerialisateurParametre

void TSerialisateurParametre::LibererConteneur(TConteneurParametre* AConteneur, bool ALiberer)
{
    if (!AConteneur)
        return;
    ViderValeur(AConteneur->FAdresseValeur, ALiberer);
    Liberer(AConteneur);
}

void TSerialisateurParametre::SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation)
{
    ElementTrace(AFormateur, QStringLiteral("Classe"), [&] { AFormateur->EcrireString(ClassName()); });
}

namespace cv_detail {

const TAccesTableauDynamique* AccesOctets()
{
    static const TAccesTableauDynamique acces{
        [](const void* p) { return Integer(static_cast<const QByteArray*>(p)->size()); },
        [](void* p, Integer i) -> void* { return static_cast<QByteArray*>(p)->data() + i; },
        [](const void* p, Integer i) -> const void* { return static_cast<const QByteArray*>(p)->constData() + i; },
        [](void* p, Integer n, ISerialisateurParametre*) { *static_cast<QByteArray*>(p) = QByteArray(n, '\0'); },
        [](const void* p) {
            const QByteArray* o = static_cast<const QByteArray*>(p);
            return !o->isEmpty() && !o->isDetached();
        },
    };
    return &acces;
}

} // namespace cv_detail
