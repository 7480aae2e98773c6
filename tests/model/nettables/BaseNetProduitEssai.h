#pragma once
// A net base over a base of every model table (kinds associated as the
// product associates them), for the conversions of the product's net
// tables: each call to Table gives the base at a version, converting or not.

#include "model/SupportBaseCours.h"

#include "core/serialization/FormateurBinaire.h"
#include "core/xi/BaseXiMemoire.h"

#include "tests/netbase/commandes/BaseCommandes.h"

#include <memory>

class TNetBaseProduitEssai : public TNetBaseTrans
{
    CV_CLASSE(TNetBaseProduitEssai, TNetBaseTrans)

public:
    explicit TNetBaseProduitEssai(TBaseXi* ABaseXi)
        : TNetBaseTrans(0, ABaseXi, 0, NouveauRef<IPersonnalisationNetBase, essai_commandes::TPersonnalisationEssai>(),
                        NouveauRef<IInfosProduitNetBase, essai_commandes::TInfosProduitEssai>())
    {
    }
};

namespace essai_net {

struct BaseProduit
{
    TBaseCoursEssai* Xi = Nouveau<TBaseCoursEssai>();
    Ref<TBaseTransMemoire> Trans = NouveauRef<TBaseTransMemoire>(Xi);
    TNetBaseProduitEssai* Net = nullptr;

    BaseProduit() { TBaseTransMemoire::Attacher(Xi, Trans); }
    ~BaseProduit()
    {
        Liberer(Net);
        TBaseTransMemoire::Attacher(Xi, nullptr);
        Liberer(Xi);
    }
    BaseProduit(const BaseProduit&) = delete;
    BaseProduit& operator=(const BaseProduit&) = delete;

    // The net table AInstancier creates for a base at AVersion; AConversion:
    // the base is being converted (it has a converters' dictionary).
    template <class TInstanciateur>
    TNetXi* Table(const TypeVersion& AVersion, bool AConversion = false)
    {
        Liberer(Net);
        Net = Nouveau<TNetBaseProduitEssai>(Xi);
        Net->SetVersionBase(VersionDe({2026, 1, 0, 7}), false);
        Net->SetVersionBase(AVersion, AConversion);
        return TInstanciateur::Instancier(Net, 32, 0);
    }
    template <class T>
    T* Objet()
    {
        return Xi->Objet<T>();
    }
    template <class T, class R>
    Cardinal Creer(R AArticle)
    {
        return Xi->Objet<T>()->Creer(AArticle);
    }
    template <class T>
    Cardinal Ident(Cardinal ANumero)
    {
        return Xi->Objet<T>()->GetIdent(ANumero);
    }
};

// A net record to bytes through its serializer, and back.
template <class TNet>
QByteArray Octets(const TNet& ANet)
{
    std::unique_ptr<TSerialisateurNet> s(CreerSerialisateurNet<TNet>());
    TMemoryStream m;
    const Ref<IFormatter> f = NouveauRef<IFormatter, TBinaryFormatter>(TEncoding::UTF8(), &m);
    s->Ecrire(f.Get(), &ANet);
    return QByteArray(static_cast<const char*>(m.Memory()), m.Size());
}

template <class TNet>
TNet Relire(const QByteArray& AOctets, bool* AToutLu = nullptr)
{
    std::unique_ptr<TSerialisateurNet> s(CreerSerialisateurNet<TNet>());
    TMemoryStream m;
    m.WriteBuffer(AOctets.constData(), AOctets.size());
    m.SetPosition(0);
    const Ref<IFormatter> f = NouveauRef<IFormatter, TBinaryFormatter>(TEncoding::UTF8(), &m);
    TNet n;
    s->Lire(f.Get(), &n);
    if (AToutLu)
        *AToutLu = m.Position() == m.Size();
    return n;
}

inline qsizetype NombreErreurs(const Ref<IResultat>& AResultat)
{
    return AResultat ? AResultat->GetResultats().size() : 0;
}

} // namespace essai_net
