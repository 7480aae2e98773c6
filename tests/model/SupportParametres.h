#pragma once
// A base holding one of every parameter set of the model, wired to an
// in-memory transaction provider that records the modification commands,
// with a subscriber that keeps the path and the argument of every
// parameter event; the written form and the rollback snapshot of a set as
// bytes; a persistence link that knows the path of the base's file.

#include "model/Declarations_model.decl.h"
#include "model/I_GestionnaireRepertoires.h"

#include "core/xi/BaseXiMemoire.h"

#include "support/InformationApplicationEssai.h"

#include "compat/rtl/Classes.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

class TBaseParametresTest : public TBaseXi
{
    CV_CLASSE(TBaseParametresTest, TBaseXi)

    TBaseParametresTest() : TBaseXi(1) {}

    TObjetsDeclares Objets;

    template <class T>
    T* Jeu() const
    {
        return Objets.Objet<T>();
    }

protected:
    // Each set once the sets its constructor keeps exist.
    void CreerParametres() override
    {
        QList<TDeclarationParametres> restants = DeclarationsParametres_model();
        while (!restants.isEmpty()) {
            const auto pret = std::find_if(restants.begin(), restants.end(), [this](const TDeclarationParametres& d) {
                return std::all_of(d.Gardes.begin(), d.Gardes.end(), [this](TClass c) { return Objets.Contient(c); });
            });
            if (pret == restants.end())
                throw Exception(u"Jeux gardés introuvables pour "_s + restants.first().Classe->Nom);
            TParametresBase* p = pret->Creer(Objets);
            AjouterParametres(p);
            Objets.Ajouter(pret->Classe, p);
            restants.erase(pret);
        }
    }
    void CreerTables() override {}
};

// The written form of a set, or its rollback snapshot.
inline QByteArray FormeEcrite(TParametresBase* AParametres, bool ARollback = false)
{
    auto* flux = Nouveau<TMemoryStream>();
    const Ref<IBinaryFormatter> f = NouveauRef<IBinaryFormatter, TBinaryFormatter>(TEncoding::UTF8(), flux, true);
    if (ARollback)
        AParametres->SerialiserRollback(f.Get(), TFSRollbackTransaction::Format());
    else
        AParametres->Serialiser(f.Get(), TFSElements::Format());
    return QByteArray(static_cast<const char*>(flux->Memory()), qsizetype(flux->Size()));
}

inline void LireFormeEcrite(TParametresBase* AParametres, const QByteArray& AOctets, bool ARollback = false)
{
    auto* flux = Nouveau<TMemoryStream>();
    const Ref<IBinaryFormatter> f = NouveauRef<IBinaryFormatter, TBinaryFormatter>(TEncoding::UTF8(), flux, true);
    flux->Write(AOctets.constData(), AOctets.size());
    flux->SetPosition(0);
    if (ARollback)
        AParametres->DeserialiserRollback(f.Get(), TFSRollbackTransaction::Format());
    else
        AParametres->Deserialiser(f.Get(), TFSElements::Format());
}

// Little-endian pieces of an expected written form.
inline QByteArray Entier32(qint64 AValeur)
{
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[i] = char((AValeur >> (8 * i)) & 0xFF);
    return b;
}
inline QByteArray Texte(const QString& ATexte)
{
    const QByteArray utf8 = ATexte.toUtf8();
    return Entier32(utf8.size()) + utf8;
}
inline QByteArray Reel(double AValeur)
{
    QByteArray b(8, '\0');
    std::memcpy(b.data(), &AValeur, 8);
    return b;
}
inline QByteArray Booleen(bool AValeur)
{
    return QByteArray(1, AValeur ? '\1' : '\0');
}
template <class F>
QByteArray Repete(int AFois, F AElement)
{
    QByteArray b;
    for (int i = 0; i < AFois; ++i)
        b += AElement(i);
    return b;
}

// A base's persistence link that records no command and knows the path of
// the base's file.
class TPersistanceFichierTest : public TObjetInterfacable,
                                public virtual IPersistanceParametresBase,
                                public virtual IFichierBaseParametres
{
    CV_CLASSE(TPersistanceFichierTest, TObjetInterfacable)
    CV_INTERFACES(TPersistanceFichierTest, IPersistanceParametresBase, IFichierBaseParametres)

    explicit TPersistanceFichierTest(const QString& AFichier)
        : TObjetInterfacable(TLiberation::ALaDerniereReference), FFichier(AFichier)
    {
    }

    void NotifierModification(Integer, const TParametresModification&, bool) override {}
    bool ModificationSansCommande() override { return true; }
    QString NomFichierBase() override { return FFichier; }

private:
    QString FFichier;
};

// An extension dictionary holding the application information of a country
// of distribution, as the base's dictionary holds the shell's.
class TExtensionsPays
{
public:
    explicit TExtensionsPays(TypePaysDistribution APays)
    {
        FExtensions->AjouterExtension(IInformationApplication::IID,
                                      NouveauRef<IInformationApplication, TInformationApplicationEssai>(VersionDe({1}), APays));
    }
    ~TExtensionsPays() { Liberer(FExtensions); }
    TExtensionsPays(const TExtensionsPays&) = delete;
    TExtensionsPays& operator=(const TExtensionsPays&) = delete;

    TDictionnaireExtensions* Extensions() const { return FExtensions; }

private:
    TDictionnaireExtensions* FExtensions = Nouveau<TDictionnaireExtensions>();
};

struct TEvenementParametres
{
    QString Chemin;
    void* Argument = nullptr;
};

// The base, its provider, and what was published.
struct BaseParametres : ::testing::Test
{
    TBaseParametresTest* Base = Nouveau<TBaseParametresTest>();
    Ref<TBaseTransMemoire> Trans = NouveauRef<TBaseTransMemoire>(Base);
    QList<TEvenementParametres> Evenements;

    BaseParametres()
    {
        TBaseTransMemoire::Attacher(Base, Trans);
        Base->Publisher()->Abonner(TypeCallbackNotification::De<&BaseParametres::Recevoir>(this), {CEvenementParametresBase});
    }
    ~BaseParametres() override
    {
        TBaseTransMemoire::Attacher(Base, nullptr);
        Liberer(Base);
    }
    void Recevoir(TPublisher*, const TStringDynArray& AChemin, void* AArgument)
    {
        Evenements.append({AChemin.join(u'/'), AArgument});
    }
    // The last command: its setter number and its parameters.
    Integer LireDerniereCommande(TDictionnaireParametres& AParametres, QString* AClasse = nullptr) const
    {
        QString classe;
        Integer numero = -1;
        TCommandeParametresBase::Lire(Trans->Commandes().last().Flux, classe, numero, &AParametres);
        if (AClasse)
            *AClasse = classe;
        return numero;
    }
};
