#pragma once
// A small transactional base for the command tests: one table of rooms in a
// Xi base, one parameter set named "ESSAI" carried in the settings section,
// and the two net data that receive commands.

#include "netbase/commandes/FichierCommandes.h"
#include "netbase/commandes/ParametresNet.h"

#include "netbase/base/ContexteNetBase.h"
#include "netbase/fichier/PersonnalisationFichier.h"

#include "core/xi/Xi.h"

#include "tests/support/Octets.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace essai_commandes {

struct TypeSalle
{
    Cardinal Ident = 0;
    QString Nom;
    Integer Valeur = 0;
};
CV_ENREGISTREMENT(TypeSalle, Ident, Nom, Valeur)

class TXiSalles : public TXiClientServeur<TypeSalle>
{
    CV_CLASSE(TXiSalles, TXiClientServeur<TypeSalle>)
};

// Two settings: setter 0 "ADuree", 1 "ATitre".
class TParametresEssai : public TParametresBase
{
    CV_CLASSE(TParametresEssai, TParametresBase)

    Integer Duree() const { return FDuree; }
    QString Titre() const { return FTitre; }
    void SetDuree(Integer AValeur) { ModifierParametre<TParametreInteger>(FDuree, AValeur, 0, u"ADuree"_s, u"DUREE"_s); }
    void SetTitre(const QString& AValeur) { ModifierParametre<TParametreString>(FTitre, AValeur, 1, u"ATitre"_s, u"TITRE"_s); }

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override
    {
        TMethodesInteger::Serialiser(FDuree, AFormateur, AFormat);
        TMethodesString::Serialiser(FTitre, AFormateur, AFormat);
    }
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override
    {
        FDuree = TMethodesInteger::Deserialiser(AFormateur, AFormat);
        FTitre = TMethodesString::Deserialiser(AFormateur, AFormat);
    }
    void AppliquerModification(Integer AIndice, TDictionnaireParametres* AParametres) override
    {
        if (AIndice == 0)
            SetDuree(AParametres->GetInteger(u"ADuree"_s));
        else if (AIndice == 1)
            SetTitre(AParametres->GetString(u"ATitre"_s));
    }

private:
    Integer FDuree = 0;
    QString FTitre;
};

class TBaseXiEssai : public TBaseXi
{
    CV_CLASSE(TBaseXiEssai, TBaseXi)

    TBaseXiEssai() : TBaseXi(1) {}

    TXiSalles* Salles = nullptr;
    TParametresEssai* Parametres = nullptr;

protected:
    void CreerParametres() override { AjouterParametres(Parametres = Nouveau<TParametresEssai>()); }
    void CreerTables() override { AjouterTable(Salles = Nouveau<TXiSalles>()); }
};

struct TypeNetSalle
{
    Cardinal Ident = 0;
    QString Nom;
    Integer Valeur = 0;
};

// The set "ESSAI" in the settings section: its name, then its two values.
class TNetParametresEssai : public TNetParametresBase
{
    CV_CLASSE(TNetParametresEssai, TNetParametresBase)

    using TNetParametresBase::TNetParametresBase;

    void Ecrire(IFormatter* AFormateur) override
    {
        TNetParametresBase::Ecrire(AFormateur);
        Parametres()->Serialiser(AFormateur, nullptr);
    }
    void Lire(IFormatter* AFormateur) override
    {
        TNetParametresBase::Lire(AFormateur);
        Parametres()->Deserialiser(AFormateur, nullptr);
    }
};

// The base file with its settings section.
class TFichierEssai : public TFichierNetBaseCommandes
{
    CV_CLASSE(TFichierEssai, TFichierNetBaseCommandes)

    using TFichierNetBaseCommandes::TFichierNetBaseCommandes;

    Ref<IResultat> EcrireParametres(TNetDatabaseFormatter* AFormateur) override
    {
        if (TNetParametresBase* p = Parametres())
            p->Ecrire(AFormateur);
        return {};
    }
    Ref<IResultat> LireParametres(TNetDatabaseFormatter* AFormateur, Int64) override
    {
        if (TNetParametresBase* p = Parametres())
            p->Lire(AFormateur);
        return {};
    }

private:
    TNetParametresBase* Parametres()
    {
        auto* d = GetNetBase() ? dynamic_cast<TNetDonneeParametresBase*>(GetNetBase()->NetDonneeDeNom(u"PARAMBASE"_s)) : nullptr;
        return d ? d->GetParametre(u"ESSAI"_s) : nullptr;
    }
};

class TInfosProduitEssai : public TInfosProduitNetBaseFixes
{
    CV_CLASSE(TInfosProduitEssai, TInfosProduitNetBaseFixes)

public:
    TInfosProduitEssai() : TInfosProduitNetBaseFixes(VersionDe({2026, 1, 0, 7}), u"ORBALIS"_s, 4, 1, 0) {}
};

class TPersonnalisationEssai : public TPersonnalisationNetBaseFichier
{
    CV_CLASSE(TPersonnalisationEssai, TPersonnalisationNetBaseFichier)

public:
    TPersonnalisationEssai() : TPersonnalisationNetBaseFichier(u".orb"_s, TypeModeOuvertureFichier::GOF_LectureEcriture) {}
    Ref<IFichierNetBase> CreerFichierNetBase(TNetBase* ABase) override
    {
        return NouveauRef<IFichierNetBase, TFichierEssai>(ABase, Extension());
    }
};

class TNetBaseEssai : public TNetBaseTrans
{
    CV_CLASSE(TNetBaseEssai, TNetBaseTrans)

public:
    explicit TNetBaseEssai(TBaseXiEssai* ABaseXi)
        : TNetBaseTrans(0, ABaseXi, 0, NouveauRef<IPersonnalisationNetBase, TPersonnalisationEssai>(),
                        NouveauRef<IInfosProduitNetBase, TInfosProduitEssai>()),
          FXi(ABaseXi)
    {
        SetVersionBase(VersionDe({2026, 1, 0, 7}), false);
        InstancierNetTables();
    }
    Integer AccepterVersionFichier(Integer ACode, TClass AClasse, const TypeVersion& AVersion, Byte AProduit,
                                   Ref<IResultat>& AResultat) override
    {
        const Integer r = TNetBaseTrans::AccepterVersionFichier(ACode, AClasse, AVersion, AProduit, AResultat);
        return r == 0 && ACode == 1 ? 1 : r;
    }
    void InstancierNetTables() override
    {
        AjouterNetDonnee(Nouveau<TNetXiTransTypee<TypeNetSalle, TypeSalle>>(
            this, FXi->Salles, u"SALLE"_s, VersionDe({1}),
            [](IFormatter* f, const TypeNetSalle& n) {
                f->EcrireCardinal(n.Ident);
                f->EcrireString(n.Nom);
                f->EcrireLongInt(n.Valeur);
            },
            [](IFormatter* f, TypeNetSalle& n) {
                f->LireCardinal(n.Ident);
                f->LireString(n.Nom);
                f->LireLongInt(n.Valeur);
            },
            [](const TypeNetSalle& n, TypeSalle& a) -> Ref<IResultat> {
                a.Ident = n.Ident;
                a.Nom = n.Nom;
                a.Valeur = n.Valeur;
                return {};
            },
            [](const TypeSalle& a, TypeNetSalle& n) -> Ref<IResultat> {
                n.Ident = a.Ident;
                n.Nom = a.Nom;
                n.Valeur = a.Valeur;
                return {};
            }));
        auto* parametres = Nouveau<TNetDonneeParametresBase>(this);
        parametres->AjouterNetParametresBase(Nouveau<TNetParametresEssai>(this, u"ESSAI"_s, FXi->Parametres));
        AjouterNetDonnee(parametres);
        AjouterNetDonnee(Nouveau<TNetDonneeNotification>(this));
    }
    TNetXi* Table() const { return NetTables().value(0); }
    TNetDonneeNotification* Notifications() const
    {
        return dynamic_cast<TNetDonneeNotification*>(NetDonneeDeNom(u"NOTIFICATIONS"_s));
    }

private:
    TBaseXiEssai* FXi;
};

// A Xi base and its net base, freed together.
struct Base
{
    Base() : Xi(Nouveau<TBaseXiEssai>()), Net(Nouveau<TNetBaseEssai>(Xi)) {}
    ~Base()
    {
        Liberer(Net);
        Liberer(Xi);
    }
    Base(const Base&) = delete;
    Base& operator=(const Base&) = delete;

    TBaseXiEssai* Xi;
    TNetBaseEssai* Net;

    TXiSalles* Salles() const { return Xi->Salles; }
    // Creates directly, as a base already loaded holds them.
    Cardinal Charger(Cardinal AIdent, const QString& ANom, Integer AValeur)
    {
        TypeSalle s{AIdent, ANom, AValeur};
        const Cardinal n = Xi->Salles->AppliquerCreation(&s);
        return n;
    }
    QStringList Noms() const
    {
        QStringList noms;
        for (Cardinal n = 1; n <= Xi->Salles->NumeroMax(); ++n)
            if (Xi->Salles->ArticleExiste(n))
                noms << Xi->Salles->Lire(n).Nom;
        return noms;
    }
    QByteArray Flux()
    {
        TMemoryStream m;
        const Ref<IResultat> r = Net->EcrireBaseDansStream(&m, 0);
        EXPECT_FALSE(r) << (r ? r->GetMessage().toStdString() : std::string());
        return QByteArray(static_cast<const char*>(m.Memory()), m.Size());
    }
    Ref<IResultat> LireFlux(const QByteArray& AOctets)
    {
        TMemoryStream m;
        m.WriteBuffer(AOctets.constData(), AOctets.size());
        m.SetPosition(0);
        Ref<IFormatter> f(Nouveau<TBinaryFormatter>(TEncoding::UTF8(), &m));
        return Net->LireBaseDepuisStream(f.Get(), 1);
    }
};

// The payload of a CMD section: the bytes after "CMD" and the size.
inline QByteArray Charge(const TBytes& ASection)
{
    return QByteArray(ASection).mid(11);
}

} // namespace essai_commandes

using namespace essai_commandes;
