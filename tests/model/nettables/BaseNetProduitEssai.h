#pragma once
// A net base over a base of every model table (kinds associated as the
// product associates them), for the conversions of the product's net
// tables: each call to Table gives the base at a version, converting or not.

#include "model/SupportBaseCours.h"
#include "model/TableOB_AnnulationCours.h"
#include "model/TableOB_Cours.h"
#include "model/TableOB_Matiere.h"
#include "model/TableOB_Ponderation.h"
#include "model/TableOB_TypologieCours.h"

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
    TNetXi* Table(TNetXi* (*AInstancier)(TNetBase*, Cardinal, Byte), const TypeVersion& AVersion, bool AConversion = false)
    {
        Liberer(Net);
        Net = Nouveau<TNetBaseProduitEssai>(Xi);
        Net->SetVersionBase(VersionDe({2026, 1, 0, 7}), false);
        Net->SetVersionBase(AVersion, AConversion);
        return AInstancier(Net, 32, 0);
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

    // Articles with what their tables require.
    Cardinal NouvelleRessource(const QString& ANom, TypeGenreRessource AGenre = TypeGenreRessource::Professeur)
    {
        TypeRessource r;
        Objet<TXiRessource>()->ViderEnregistrement(r);
        r.Nom = ANom;
        r.Genre = AGenre;
        return Creer<TXiRessource>(r);
    }
    Cardinal NouvelUtilisateur(const QString& ANom)
    {
        TypeCopieUtilisateur u;
        Objet<TXiCopieUtilisateur>()->ViderEnregistrement(u);
        u.Nom = ANom;
        return Creer<TXiCopieUtilisateur>(u);
    }
    Cardinal NouvelleMatiere(const QString& ALibelle)
    {
        TypeMatiere m;
        Objet<TXiMatiere>()->ViderEnregistrement(m);
        m.Libelle = ALibelle;
        return Creer<TXiMatiere>(m);
    }
    Cardinal Ponderation()
    {
        if (!FPonderation) {
            TypePonderation p;
            Objet<TXiPonderation>()->ViderEnregistrement(p);
            p.Numerateur = p.Denominateur = 60;
            FPonderation = Creer<TXiPonderation>(p);
        }
        return FPonderation;
    }
    Cardinal Typologie()
    {
        if (!FTypologie) {
            TypeTypologieCours t;
            Objet<TXiTypologieCours>()->ViderEnregistrement(t);
            t.Nom = QStringLiteral("TD");
            FTypologie = Creer<TXiTypologieCours>(t);
        }
        return FTypologie;
    }
    Cardinal NouveauCours(Cardinal AMatiere, TypeParenteCours AParente = TypeParenteCours::CoursSimple)
    {
        TypeCours c;
        Objet<TXiCours>()->ViderEnregistrement(c);
        c.ParenteCours = AParente;
        c.NumeroMatiere = AMatiere;
        c.NumeroPonderationAvantApport = c.NumeroPonderationApresApport = c.NumeroPonderationT2 = Ponderation();
        c.NumeroTypologie = Typologie();
        return Creer<TXiCours>(c);
    }
    Cardinal NouvelleAnnulation(Cardinal ACours, Cardinal AMatiere)
    {
        TypeAnnulationCours a;
        Objet<TXiAnnulationCours>()->ViderEnregistrement(a);
        a.NumeroCours = ACours;
        a.NumeroMatiere = AMatiere;
        a.NumeroPonderationAvantApport = a.NumeroPonderationApresApport = a.NumeroPonderationT2 = Ponderation();
        a.NumeroTypologie = Typologie();
        return Creer<TXiAnnulationCours>(a);
    }

private:
    Cardinal FPonderation = 0;
    Cardinal FTypologie = 0;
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
