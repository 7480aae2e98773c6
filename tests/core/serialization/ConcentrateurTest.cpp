// Calls of a remote interface through its proxy, carried in process: the
// calling side writes the in-parameters with a binary formatter as the
// description says, the executing side reads them into containers, rebuilds
// a call frame and calls the implementation by the index that the operation
// list gives, then the answer comes back the same way. An exception travels
// as its class name and message and is raised again with its class.

#include "ServiceInvocableEssaiTest.h"

#include <algorithm>
#include <functional>

using namespace essai_services;

namespace {

// Raises again, with its class, an exception that came back by name; a
// class that is not a registered exception gives a plain Exception.
[[noreturn]] void Relever(const QString& AClasse, const QString& AMessage)
{
    Ref<IMetaInfoClasse> meta = Supports<IMetaInfoClasse>(TSingletonMetaInfo::GetMetaInfoParNom(AClasse));
    TClass classe = meta ? meta->GetClasse() : nullptr;
    TObject* objet = classe && classe->InheritsFrom(Exception::Classe()) ? classe->Creer() : nullptr;
    if (!objet)
        throw Exception(AMessage);
    auto* exception = static_cast<Exception*>(objet);
    struct TGarde
    {
        Exception* e;
        ~TGarde() { Liberer(e); }
    } garde{exception};
    exception->SetMessage(AMessage);
    exception->Relancer();
    throw Exception(AMessage); // not reached: Relancer raises
}

// The executing side of I: a request is the operation index, the special
// authorisations, then the in-parameters in declaration order; the answer is
// 0 and the out-parameters in reverse order, or 1, the exception's class
// name and message.
template <class I>
class TExecuteurEssai
{
public:
    explicit TExecuteurEssai(const Ref<I>& AImplementation)
        : Implementation(AImplementation), Description(CreerInfoServiceInvocable<I>())
    {
    }

    QByteArray Executer(const QByteArray& ARequete)
    {
        Requetes << ARequete;
        TMemoryStream entree;
        Remplir(entree, ARequete);
        Ref<IBinaryFormatter> f = FormateurSur(&entree);
        Integer indice = -1;
        Integer autorisations = 0;
        f->LireEntier(indice);
        f->LireEntier(autorisations);
        Indices << indice;
        TInfoMethodeServiceInvocable* methode = Description->GetMethode(indice);
        const Integer nombre = methode->GetNombreParametres();
        std::vector<void*> cadre(std::size_t(methode->NombreEmplacementsCadre()), nullptr);
        std::vector<TConteneurParametre*> conteneurs;
        TMemoryStream sortie;
        Ref<IBinaryFormatter> g = FormateurSur(&sortie);
        try {
            for (Integer i = 0; i < nombre; ++i) {
                TInfoParametreServiceInvocable* info = methode->GetInfoParametre(i);
                conteneurs.push_back(info->CreerConteneur());
                info->SetAdresseValeur(cadre.data(), conteneurs.back()->FAdresseValeur);
            }
            for (Integer i = 0; i < nombre; ++i) {
                TInfoParametreServiceInvocable* info = methode->GetInfoParametre(i);
                if (info->Modes.Contient(TypeModeParametre::mpEntrant))
                    info->DeserialiserValeur(conteneurs[std::size_t(i)], f.Get(), TFSTout::Format(), false);
            }
            AppelerParIndice<I>(Implementation.Get(), indice, cadre.data());
            g->EcrireByte(0);
            for (Integer i = nombre - 1; i >= 0; --i) {
                TInfoParametreServiceInvocable* info = methode->GetInfoParametre(i);
                if (info->Modes.Contient(TypeModeParametre::mpSortant))
                    info->SerialiserValeur(conteneurs[std::size_t(i)], g.Get(), TFSTout::Format(), info->EstEntrantSortant());
            }
        } catch (const Exception& e) {
            sortie.Clear();
            g->EcrireByte(1);
            g->EcrireString(e.ClassName());
            g->EcrireString(e.Message());
        }
        for (std::size_t i = conteneurs.size(); i > 0; --i)
            methode->GetInfoParametre(Integer(i - 1))->LibererConteneur(conteneurs[i - 1], true);
        return Contenu(sortie);
    }

    Ref<I> Implementation;
    Ref<IInfoServiceInvocable> Description;
    QList<QByteArray> Requetes;
    QList<Integer> Indices;
};

// The calling side: a concentrator whose calls become requests.
template <class I>
class TProxyDistantEssai : public TConcentrateur<I>
{
    CV_CLASSE_NOMMEE(TProxyDistantEssai, NomClasseGenerique<I>(u"TProxyDistantEssai"), TConcentrateur<I>)
    using TCanal = std::function<QByteArray(const QByteArray&)>;

    explicit TProxyDistantEssai(TCanal ACanal) : FCanal(std::move(ACanal))
    {
        this->DefinirInterface(CreerInfoServiceInvocable<I>());
    }

    Integer Invoquer(Integer ANumeroMethode, TypeCadreAppel ACadre) override
    {
        if (ANumeroMethode < 3)
            return TConcentrateur<I>::Invoquer(ANumeroMethode, ACadre);
        TInfoMethodeServiceInvocable* methode = this->GetDescription()->GetMethode(ANumeroMethode);
        const Integer nombre = methode->GetNombreParametres();
        std::vector<TConteneurParametre*> conteneurs;
        struct TLiberation
        {
            TInfoMethodeServiceInvocable* methode;
            std::vector<TConteneurParametre*>& conteneurs;
            ~TLiberation()
            {
                for (std::size_t i = conteneurs.size(); i > 0; --i)
                    methode->GetInfoParametre(Integer(i - 1))->LibererConteneur(conteneurs[i - 1], false);
            }
        } liberation{methode, conteneurs};
        for (Integer i = 0; i < nombre; ++i)
            conteneurs.push_back(methode->GetInfoParametre(i)->CreerConteneur());

        TMemoryStream requete;
        Ref<IBinaryFormatter> f = FormateurSur(&requete);
        f->EcrireEntier(ANumeroMethode);
        f->EcrireEntier(methode->AutorisationsSpeciales);
        for (Integer i = 0; i < nombre; ++i) {
            TInfoParametreServiceInvocable* info = methode->GetInfoParametre(i);
            if (!info->Modes.Contient(TypeModeParametre::mpEntrant))
                continue;
            TConteneurParametre* conteneur = conteneurs[std::size_t(i)];
            info->Serialisateur->AvantEcriture(ACadre, methode->TaillePile, conteneur);
            info->CopierValeur(info->GetAdresseValeur(ACadre), conteneur->FAdresseValeur, false);
            info->SerialiserValeur(conteneur, f.Get(), TFSTout::Format(), false);
        }

        TMemoryStream reponse;
        Remplir(reponse, FCanal(Contenu(requete)));
        Ref<IBinaryFormatter> g = FormateurSur(&reponse);
        Byte statut = 0;
        g->LireByte(statut);
        if (statut != 0) {
            QString classe;
            QString message;
            g->LireString(classe);
            g->LireString(message);
            Relever(classe, message);
        }
        for (Integer i = nombre - 1; i >= 0; --i) {
            TInfoParametreServiceInvocable* info = methode->GetInfoParametre(i);
            if (!info->Modes.Contient(TypeModeParametre::mpSortant))
                continue;
            TConteneurParametre* conteneur = conteneurs[std::size_t(i)];
            info->DeserialiserValeur(conteneur, g.Get(), TFSTout::Format(), info->EstEntrantSortant());
            info->CopierValeur(conteneur->FAdresseValeur, info->GetAdresseValeur(ACadre), false);
            info->Serialisateur->ApresLecture(ACadre, methode->TaillePile, conteneur);
        }
        return 0;
    }

private:
    TCanal FCanal;
};

using TProxyServiceEssai = TAppelsServiceEssai<TProxyDistantEssai<IServiceEssai>>;

// A concentrator that repeats every call on several implementations.
class TMultiEssaiBase : public TConcentrateur<IServiceEssai>
{
    CV_CLASSE(TMultiEssaiBase, TConcentrateur<IServiceEssai>)
    TMultiEssaiBase() { DefinirInterface(CreerInfoServiceInvocable<IServiceEssai>()); }

    Integer Invoquer(Integer ANumeroMethode, TypeCadreAppel ACadre) override
    {
        if (ANumeroMethode < 3)
            return TConcentrateur<IServiceEssai>::Invoquer(ANumeroMethode, ACadre);
        for (const Ref<IServiceEssai>& cible : std::as_const(Cibles))
            TransmettreAppel(cible.Get(), ANumeroMethode, ACadre);
        return 0;
    }

    QList<Ref<IServiceEssai>> Cibles;
};
using TMultiEssai = TAppelsServiceEssai<TMultiEssaiBase>;

class ConcentrateurTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DeclarerClassesEssai();
        Service = Nouveau<TServiceEssai>(QStringLiteral("S"));
        Implementation = Ref<IServiceEssai>(Service);
        Executeur = std::make_unique<TExecuteurEssai<IServiceEssai>>(Implementation);
        auto* proxy = Nouveau<TProxyServiceEssai>([this](const QByteArray& requete) { return Executeur->Executer(requete); });
        Proxy = Ref<IServiceEssai>(proxy);
    }

    TServiceEssai* Service = nullptr;
    Ref<IServiceEssai> Implementation;
    std::unique_ptr<TExecuteurEssai<IServiceEssai>> Executeur;
    Ref<IServiceEssai> Proxy;
};

// ---------------------------------------------------------------------------
// The operation list gives the index.

static_assert(NombreOperations<IServiceEssai>() == 7);
static_assert(IndiceOperation<IServiceEssai, &IServiceEssai::Calculer>() == 3);
static_assert(IndiceOperation<IServiceEssai, &IServiceEssai::Completer>() == 6);
// A derived interface numbers its own operations after its parent's.
static_assert(NombreOperations<IServiceEssaiEtendu>() == 8);
static_assert(IndiceOperation<IServiceEssaiEtendu, &IServiceEssai::Refuser>() == 4);
static_assert(IndiceOperation<IServiceEssaiEtendu, &IServiceEssaiEtendu::Doubler>() == 7);

TEST_F(ConcentrateurTest, UnAppelEntreeVarSortieEtResultatFaitLeVoyageAllerRetour)
{
    QString texte = QStringLiteral("é");
    double moyenne = -1;
    const Integer resultat = Proxy->Calculer(7, texte, Sortie<double>(moyenne));

    EXPECT_EQ(resultat, 14);
    EXPECT_EQ(texte, QStringLiteral("é!S"));
    EXPECT_EQ(moyenne, 3.5);
    EXPECT_EQ(Service->Appels, QStringList{QStringLiteral("Calculer 7 é")});
    ASSERT_EQ(Executeur->Indices, QList<Integer>{3});
    // Index 3, no special authorisation, AEntree, then ATexte (var) in UTF-8;
    // nothing for the out parameter or the result.
    EXPECT_EQ(Hex(Executeur->Requetes.at(0)), Hex("03 00 00 00 00 00 00 00 07 00 00 00 02 00 00 00 C3 A9"));
}

TEST_F(ConcentrateurTest, LesSortiesReviennentDansLOrdreInverseDeLaDeclaration)
{
    QString texte = QStringLiteral("a");
    double moyenne = 0;
    Proxy->Calculer(3, texte, Sortie<double>(moyenne));
    const QByteArray reponse = Executeur->Executer(Executeur->Requetes.at(0));
    // Status 0, AMoyenne (1.5), ATexte ("a!S"), then the result (6).
    EXPECT_EQ(Hex(reponse), Hex("00 00 00 00 00 00 00 F8 3F 03 00 00 00 61 21 53 06 00 00 00"));
}

TEST_F(ConcentrateurTest, UneExceptionEstRelanceeAvecSaClasseEtSonMessage)
{
    try {
        Proxy->Refuser(QStringLiteral("Cours déjà placé"));
        FAIL() << "l'appel aurait dû lever";
    } catch (const EEssaiRefus& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Cours déjà placé"));
        EXPECT_EQ(e.ClassName(), QStringLiteral("EEssaiRefus"));
    }
    EXPECT_EQ(Executeur->Indices, QList<Integer>{4});
}

TEST_F(ConcentrateurTest, EnregistrementTableauOuvertEtListeVoyagentEnEntree)
{
    TypeEssaiPeriode periode;
    periode.Debut = TDateTime(45000.5);
    periode.Semaines = 3;
    periode.Libelle = QStringLiteral("Été");
    const QList<Integer> valeurs{4, -1, 9};
    const QString resume = Proxy->Resumer(periode, TTableauOuvertDistant<Integer>(valeurs), {QStringLiteral("x"), QStringLiteral("yé")});
    EXPECT_EQ(resume, QStringLiteral("45000.5 3 Été [4,-1,9] [x,yé]"));
    EXPECT_EQ(Executeur->Indices, QList<Integer>{5});
}

TEST_F(ConcentrateurTest, UnTableauOuvertVideVoyageCommeDernierIndiceMoinsUn)
{
    const QString resume = Proxy->Resumer(TypeEssaiPeriode{}, TTableauOuvertDistant<Integer>(), {});
    EXPECT_EQ(resume, QStringLiteral("0 0  [] []"));
}

TEST_F(ConcentrateurTest, UnObjetPasseParAdresseEstRempliSurPlaceEtUnObjetSortantEstCree)
{
    const int avant = TObjetEssaiContenu::Vivants();
    auto* objet = Nouveau<TObjetEssaiContenu>(5, QStringLiteral("objet"));
    TObjetEssaiContenu* nouveau = nullptr;
    Proxy->Completer(objet, Sortie<TObjetEssaiContenu*>(nouveau));

    // The caller's object is filled in place, not replaced.
    EXPECT_EQ(objet->Valeur, 6);
    EXPECT_EQ(objet->Texte, QStringLiteral("objet vu"));
    ASSERT_NE(nouveau, nullptr);
    EXPECT_NE(nouveau, objet);
    EXPECT_EQ(nouveau->Valeur, 60);
    EXPECT_EQ(nouveau->Texte, QStringLiteral("neuf"));
    Liberer(objet);
    Liberer(nouveau);
    // The executing side freed what it read and what its implementation made.
    EXPECT_EQ(TObjetEssaiContenu::Vivants(), avant);
}

TEST_F(ConcentrateurTest, UnObjetNilResteNilEtRienNEstLuPourLui)
{
    TObjetEssaiContenu* nouveau = nullptr;
    Proxy->Completer(nullptr, Sortie<TObjetEssaiContenu*>(nouveau));
    ASSERT_NE(nouveau, nullptr);
    EXPECT_EQ(nouveau->Valeur, -1);
    Liberer(nouveau);
}

TEST_F(ConcentrateurTest, LeMauvaisIndiceEstRefuseCoteExecution)
{
    TServiceEssai* service = Service;
    std::vector<void*> cadre(4, nullptr);
    for (Integer indice : {0, 2, 7, -1, 1000})
        EXPECT_THROW(AppelerParIndice<IServiceEssai>(service, indice, cadre.data()), ERangeError) << indice;
}

// ---------------------------------------------------------------------------
// The concentrator itself.

TEST(Concentrateur, LInterfaceConcentreeNEstDonneeQuApresDefinirInterface)
{
    using TConcentrateurNu = TAppelsServiceEssai<TConcentrateur<IServiceEssai>>;
    auto* concentrateur = Nouveau<TConcentrateurNu>();
    Ref<IInterface> identite(static_cast<IInterface*>(static_cast<IServiceEssai*>(concentrateur)));
    EXPECT_FALSE(Supports<IServiceEssai>(identite));
    EXPECT_FALSE(concentrateur->GetInterfaceConcentree());

    concentrateur->DefinirInterface(CreerInfoServiceInvocable<IServiceEssai>());
    EXPECT_TRUE(Supports<IServiceEssai>(identite));
    EXPECT_TRUE(Supports<IInterface>(identite));
    EXPECT_EQ(concentrateur->GetInterfaceConcentree().Identite(), identite.Identite());
    // An interface that is not the described one is not answered.
    EXPECT_FALSE(Supports<IServiceEssaiEtendu>(identite));
}

TEST(Concentrateur, LesMethodesZeroADeuxSontCellesDeLObjet)
{
    auto* concentrateur = Nouveau<TAppelsServiceEssai<TConcentrateur<IServiceEssai>>>();
    concentrateur->DefinirInterface(CreerInfoServiceInvocable<IServiceEssai>());
    Ref<IInterface> identite = concentrateur->GetInterfaceConcentree();
    ASSERT_TRUE(identite);
    const Integer compte = concentrateur->CompteReferences();

    Integer resultat = 0;
    void* cadreAjout[] = {&resultat};
    concentrateur->Invoquer(1, cadreAjout);
    EXPECT_EQ(resultat, compte + 1);
    concentrateur->Invoquer(2, cadreAjout);
    EXPECT_EQ(resultat, compte);

    HRESULT hr = -7;
    void* pointeur = nullptr;
    TGUID guid = IServiceEssai::IID;
    void* cadreRecherche[] = {&hr, &guid, &pointeur};
    concentrateur->Invoquer(0, cadreRecherche);
    EXPECT_EQ(hr, S_OK);
    EXPECT_EQ(pointeur, static_cast<void*>(static_cast<IServiceEssai*>(concentrateur)));
    Ref<IServiceEssai>::Adopter(static_cast<IServiceEssai*>(pointeur)); // gives the count back

    guid = IServiceEssaiEtendu::IID;
    concentrateur->Invoquer(0, cadreRecherche);
    EXPECT_EQ(hr, E_NOINTERFACE);
    EXPECT_EQ(pointeur, nullptr);
    EXPECT_EQ(concentrateur->CompteReferences(), compte);
    // Other operations have no effect in the base concentrator.
    EXPECT_EQ(concentrateur->Invoquer(3, cadreAjout), 0);
}

TEST(Concentrateur, TransmettreAppelRepeteLAppelSurChaqueCible)
{
    auto* a = Nouveau<TServiceEssai>(QStringLiteral("A"));
    auto* b = Nouveau<TServiceEssai>(QStringLiteral("B"));
    auto* multi = Nouveau<TMultiEssai>();
    Ref<IServiceEssai> tenu(multi);
    multi->Cibles << Ref<IServiceEssai>(a) << Ref<IServiceEssai>(b);

    QString texte = QStringLiteral("t");
    double moyenne = 0;
    const Integer resultat = tenu->Calculer(5, texte, Sortie<double>(moyenne));
    // Both targets saw the call, the second one the first one's changes.
    EXPECT_EQ(a->Appels, QStringList{QStringLiteral("Calculer 5 t")});
    EXPECT_EQ(b->Appels, QStringList{QStringLiteral("Calculer 5 t!A")});
    EXPECT_EQ(texte, QStringLiteral("t!A!B"));
    EXPECT_EQ(resultat, 10);
    EXPECT_EQ(moyenne, 2.5);

    EXPECT_THROW(tenu->Refuser(QStringLiteral("non")), EEssaiRefus);
    EXPECT_EQ(b->Appels.size(), 1); // the first target's refusal stopped the round
}

TEST(Concentrateur, TransmettreAppelRefuseUneCibleDUnAutreType)
{
    auto* multi = Nouveau<TMultiEssai>();
    Ref<IServiceEssai> tenu(multi);
    auto* autre = Nouveau<TObjetEssaiContenu>();
    Ref<IInterface> cible(static_cast<IInterface*>(static_cast<IFSTout*>(autre)));
    autre->LibererSiPossible();
    Integer resultat = 0;
    void* cadre[] = {&resultat, nullptr, nullptr, nullptr};
    EXPECT_THROW(multi->TransmettreAppel(cible.Get(), 3, cadre), EIntfCastError);
    EXPECT_THROW(multi->TransmettreAppel(nullptr, 3, cadre), EIntfCastError);
}

// ---------------------------------------------------------------------------
// A record whose fields are a dynamic array and a typed interface, known to
// the description by their type information alone.

struct IEtiquetteEssai : virtual IInterface
{
    CV_INTERFACE(IEtiquetteEssai, IInterface, "{5C0E7B1A-93D4-4E2F-8B6A-1D2C3E4F5A6B}")
    virtual QString Texte() = 0;
};

class TEtiquetteEssai : public TObjetSerialisable, public virtual IEtiquetteEssai
{
    CV_CLASSE(TEtiquetteEssai, TObjetSerialisable)
    CV_INTERFACES(TEtiquetteEssai, IEtiquetteEssai)

    TEtiquetteEssai() = default;
    explicit TEtiquetteEssai(const QString& ATexte) : TObjetSerialisable(TLiberation::ALaDerniereReference), FTexte(ATexte) {}

    QString Texte() override { return FTexte; }
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override
    {
        inherited::Serialiser(AFormateur, AFormat);
        AFormateur->EcrireString(FTexte);
    }
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override
    {
        inherited::Deserialiser(AFormateur, AFormat);
        AFormateur->LireString(FTexte);
    }

    QString FTexte;
};

struct TypeEssaiGroupe
{
    QList<Cardinal> Membres;
    Ref<IEtiquetteEssai> Etiquette;
    Integer Code = 0;
};
CV_ENREGISTREMENT(TypeEssaiGroupe, Membres, Etiquette, Code)

struct IServiceGroupes : virtual IInterface
{
    CV_INTERFACE(IServiceGroupes, IInterface, "{A4B3C2D1-6E5F-4071-8293-A4B5C6D7E8F9}")
    virtual QString Decrire(const TypeEssaiGroupe& AGroupe) = 0;
    // Reverses the members, marks the label and counts one more.
    virtual void Retourner(TypeEssaiGroupe& AGroupe) = 0;
};
CV_OPERATIONS(IServiceGroupes, CV_OP(Decrire, "AGroupe"), CV_OP(Retourner, "AGroupe"))

class TServiceGroupes : public TObjetInterfacable, public virtual IServiceGroupes
{
    CV_CLASSE(TServiceGroupes, TObjetInterfacable)
    CV_INTERFACES(TServiceGroupes, IServiceGroupes)

    TServiceGroupes() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}

    QString Decrire(const TypeEssaiGroupe& AGroupe) override
    {
        QStringList membres;
        for (Cardinal m : AGroupe.Membres)
            membres << QString::number(m);
        return QStringLiteral("[%1] %2 %3")
            .arg(membres.join(u','), AGroupe.Etiquette ? AGroupe.Etiquette->Texte() : QStringLiteral("nil"))
            .arg(AGroupe.Code);
    }
    void Retourner(TypeEssaiGroupe& AGroupe) override
    {
        std::reverse(AGroupe.Membres.begin(), AGroupe.Membres.end());
        const QString texte = AGroupe.Etiquette ? AGroupe.Etiquette->Texte() : QString();
        AGroupe.Etiquette = NouveauRef<IEtiquetteEssai, TEtiquetteEssai>(texte + QStringLiteral("!"));
        ++AGroupe.Code;
    }
};

class TProxyGroupes : public TProxyDistantEssai<IServiceGroupes>
{
    CV_CLASSE(TProxyGroupes, TProxyDistantEssai<IServiceGroupes>)
    using TProxyDistantEssai<IServiceGroupes>::TProxyDistantEssai;

    QString Decrire(const TypeEssaiGroupe& AGroupe) override { return this->template Appeler<&IServiceGroupes::Decrire>(AGroupe); }
    void Retourner(TypeEssaiGroupe& AGroupe) override { this->template Appeler<&IServiceGroupes::Retourner>(AGroupe); }
};

TEST(Concentrateur, UnEnregistrementAvecTableauDynamiqueEtInterfaceTypeeFaitLAllerRetour)
{
    TObjetSerialisable::DeclarerMetaInfoClasse<TEtiquetteEssai>();
    TExecuteurEssai<IServiceGroupes> executeur{NouveauRef<IServiceGroupes, TServiceGroupes>()};
    Ref<IServiceGroupes> proxy =
        NouveauRef<IServiceGroupes, TProxyGroupes>([&](const QByteArray& requete) { return executeur.Executer(requete); });

    struct Cas
    {
        const char* Nom;
        QList<Cardinal> Membres;
        const char* Etiquette; // nullptr: nil
        QString Description;
        QList<Cardinal> Retournes;
        QString EtiquetteRetour;
    };
    const std::vector<Cas> cas = {
        {"deux membres", {7, 2}, "Maths", QStringLiteral("[7,2] Maths 5"), {2, 7}, QStringLiteral("Maths!")},
        {"vide et nil", {}, nullptr, QStringLiteral("[] nil 5"), {}, QStringLiteral("!")},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TypeEssaiGroupe groupe;
        groupe.Membres = c.Membres;
        if (c.Etiquette)
            groupe.Etiquette = NouveauRef<IEtiquetteEssai, TEtiquetteEssai>(QString::fromUtf8(c.Etiquette));
        groupe.Code = 5;
        EXPECT_EQ(proxy->Decrire(groupe), c.Description);
        const Ref<IEtiquetteEssai> avant = groupe.Etiquette;
        proxy->Retourner(groupe);
        EXPECT_EQ(groupe.Membres, c.Retournes);
        ASSERT_TRUE(groupe.Etiquette);
        EXPECT_EQ(groupe.Etiquette->Texte(), c.EtiquetteRetour);
        EXPECT_NE(groupe.Etiquette, avant);
        EXPECT_EQ(groupe.Code, 6);
    }
}

} // namespace
