#pragma once
// A small base for the tests of the base file: one table of rooms, its
// generic net form, the product's formats and file object.

#include "netbase/base/ContexteNetBase.h"
#include "netbase/base/NetXi.h"
#include "netbase/fichier/FichierNetBase.h"
#include "netbase/fichier/PersonnalisationFichier.h"

#include "core/xi/Xi.h"

#include <QtEndian>

#include <gtest/gtest.h>

namespace essai_netbase {

struct TypeArticleEssai
{
    Cardinal Ident = 0;
    QString Nom;
    Integer Valeur = 0;
};
CV_ENREGISTREMENT(TypeArticleEssai, Ident, Nom, Valeur)

class TXiEssai : public TXiClientServeur<TypeArticleEssai>
{
    CV_CLASSE(TXiEssai, TXiClientServeur<TypeArticleEssai>)

public:
    TXiEssai() = default;
};

struct TypeNetEssai
{
    Cardinal Ident = 0;
    QString Nom;
    Integer Valeur = 0;
};

inline TNetXi* FabriqueEssai(TNetBase* ABase, TXiClientServeur_* AXi, const QString& ANom, const TypeVersion& AVersion, Cardinal, Byte, Byte)
{
    return Nouveau<TNetTableTypee<TypeNetEssai, TypeArticleEssai>>(
        ABase, AXi, ANom, AVersion,
        [](IFormatter* f, const TypeNetEssai& n) {
            f->EcrireCardinal(n.Ident);
            f->EcrireString(n.Nom);
            f->EcrireLongInt(n.Valeur);
        },
        [](IFormatter* f, TypeNetEssai& n) {
            f->LireCardinal(n.Ident);
            f->LireString(n.Nom);
            f->LireLongInt(n.Valeur);
        },
        [](const TypeNetEssai& n, TypeArticleEssai& a) -> Ref<IResultat> {
            if (n.Valeur < 0)
                return Erreur(QStringLiteral("valeur négative"));
            a.Ident = n.Ident;
            a.Nom = n.Nom;
            a.Valeur = n.Valeur;
            return {};
        },
        [](const TypeArticleEssai& a, TypeNetEssai& n) -> Ref<IResultat> {
            n.Ident = a.Ident;
            n.Nom = a.Nom;
            n.Valeur = a.Valeur;
            return {};
        });
}

// The test product: version 2026.1.0.7 of ORBALIS, product 4, kind 1.
class TInfosProduitEssai : public TInfosProduitNetBaseFixes
{
    CV_CLASSE(TInfosProduitEssai, TInfosProduitNetBaseFixes)

public:
    TInfosProduitEssai() : TInfosProduitNetBaseFixes(VersionDe({2026, 1, 0, 7}), QStringLiteral("ORBALIS"), 4, 1, 0) {}
};

// Keeps the command blocks it reads instead of replaying them.
class TFichierNetBaseEssai : public TFichierNetBase
{
    CV_CLASSE(TFichierNetBaseEssai, TFichierNetBase)

public:
    using TFichierNetBase::TFichierNetBase;
    void ExecuterCommande(const QByteArray& AFlux) override { Commandes.append(AFlux); }
    QList<QByteArray> Commandes;
};

class TPersonnalisationEssai : public TPersonnalisationNetBaseFichier
{
    CV_CLASSE(TPersonnalisationEssai, TPersonnalisationNetBaseFichier)

public:
    TPersonnalisationEssai() : TPersonnalisationNetBaseFichier(QStringLiteral(".orb"), TypeModeOuvertureFichier::GOF_LectureEcriture) {}
    Ref<IFichierNetBase> CreerFichierNetBase(TNetBase* ABase) override
    {
        return NouveauRef<IFichierNetBase, TFichierNetBaseEssai>(ABase, Extension());
    }
};

class TNetBaseEssai : public TNetBase
{
    CV_CLASSE(TNetBaseEssai, TNetBase)

public:
    explicit TNetBaseEssai(TXiEssai* AXi, const QString& ANomTable = QStringLiteral("SALLE"))
        : TNetBase(0, nullptr, 0, NouveauRef<IPersonnalisationNetBase, TPersonnalisationEssai>(),
                   NouveauRef<IInfosProduitNetBase, TInfosProduitEssai>()),
          FXi(AXi), FNomTable(ANomTable)
    {
    }
    TNetBaseEssai(Integer ARang, TBaseXi* ABaseXi, Byte AOptions, const Ref<IPersonnalisationNetBase>& AInstanciateur,
                  const Ref<IInfosProduitNetBase>& AInfosProduit, TXiEssai* AXi, const QString& ANomTable)
        : TNetBase(ARang, ABaseXi, AOptions, AInstanciateur, AInfosProduit), FXi(AXi), FNomTable(ANomTable)
    {
    }
    TFichierNetBaseEssai* Fichier() const { return static_cast<TFichierNetBaseEssai*>(ObjetDe(GetFichierNetBase())); }
    Integer AccepterVersionFichier(Integer ACode, TClass AClasse, const TypeVersion& AVersion, Byte AProduit,
                                   Ref<IResultat>& AResultat) override
    {
        const Integer r = TNetBase::AccepterVersionFichier(ACode, AClasse, AVersion, AProduit, AResultat);
        return r == 0 && ACode == 1 ? 1 : r;
    }
    void InstancierNetTables() override
    {
        TNetXi* t = FabriqueEssai(this, FXi, FNomTable, VersionDe({1}), 0, 0, 0);
        AjouterNetDonnee(t);
    }
    TNetXi* Table() const { return NetTables().value(0); }

protected:
    TNetBase* NouvelleInstance(Integer ARang, TBaseXi* ABaseXi, Byte AOptions, const Ref<IPersonnalisationNetBase>& AInstanciateur,
                               const Ref<IInfosProduitNetBase>& AInfosProduit) override
    {
        return Nouveau<TNetBaseEssai>(ARang, ABaseXi, AOptions, AInstanciateur, AInfosProduit, FXi, FNomTable);
    }

private:
    TXiEssai* FXi;
    QString FNomTable;
};

struct Base
{
    explicit Base(const QString& ANomTable = QStringLiteral("SALLE")) : Net(Nouveau<TNetBaseEssai>(Xi, ANomTable)) {}
    TXiEssai* Xi = Nouveau<TXiEssai>();
    TNetBaseEssai* Net;
    ~Base()
    {
        Liberer(Net);
        Liberer(Xi);
    }
    void Remplir(int n)
    {
        Net->SetVersionBase(VersionDe({2026, 1, 0, 7}), false);
        for (int i = 1; i <= n; ++i) {
            TypeArticleEssai a;
            a.Ident = Cardinal(i * 10);
            a.Nom = QStringLiteral("salle é%1").arg(i);
            a.Valeur = i;
            ASSERT_NE(Xi->AppliquerCreation(&a), 0u);
        }
        Xi->SetDernierIdent(Cardinal(n * 10));
    }
    QByteArray Flux(Byte AOptions = 0)
    {
        TMemoryStream m;
        Net->EcrireBaseDansStream(&m, AOptions);
        return QByteArray(static_cast<const char*>(m.Memory()), m.Size());
    }
};

inline Ref<IResultat> LireFlux(Base& ABase, const QByteArray& AOctets, Byte AOptions = 1)
{
    TMemoryStream m;
    m.WriteBuffer(AOctets.constData(), AOctets.size());
    m.SetPosition(0);
    Ref<IFormatter> f(Nouveau<TBinaryFormatter>(TEncoding::UTF8(), &m));
    return ABase.Net->LireBaseDepuisStream(f.Get(), AOptions);
}

inline QByteArray Hex(const char* AHex)
{
    return QByteArray::fromHex(QByteArray(AHex).replace(' ', ""));
}

} // namespace essai_netbase

using namespace essai_netbase;
