// Modification commands as the server broadcasts them: a flux of CMD
// sections read by a client's reader and executed on its copy of the base
// (a table of rooms, a parameter set, the notifications). Whatever part of
// the batch was applied, the base must write again and read back. (The
// counts may differ: a creation received is a fact, applied even when its
// Ident is already there, and a read keeps one article per Ident.)

#include "fuzz/Support.h"

#include "netbase/commandes/ParametresNet.h"

#include "netbase/fichier/PersonnalisationFichier.h"

#include "core/xi/Xi.h"

#include "compat/nls/Encodages.h"

void InitialiserModule_netbase_commandes();

namespace fuzz_commandes {

struct TypeSalleFuzz
{
    Cardinal Ident = 0;
    QString Nom;
    Integer Valeur = 0;
};
CV_ENREGISTREMENT(TypeSalleFuzz, Ident, Nom, Valeur)

class TXiSallesFuzz : public TXiClientServeur<TypeSalleFuzz>
{
    CV_CLASSE(TXiSallesFuzz, TXiClientServeur<TypeSalleFuzz>)
};

class TParametresFuzz : public TParametresBase
{
    CV_CLASSE(TParametresFuzz, TParametresBase)

    void SetDuree(Integer AValeur) { ModifierParametre<TParametreInteger>(FDuree, AValeur, 0, QStringLiteral("ADuree"), QStringLiteral("DUREE")); }
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override
    {
        TMethodesInteger::Serialiser(FDuree, AFormateur, AFormat);
    }
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override
    {
        FDuree = TMethodesInteger::Deserialiser(AFormateur, AFormat);
    }
    void AppliquerModification(Integer AIndice, TDictionnaireParametres* AParametres) override
    {
        if (AIndice == 0)
            SetDuree(AParametres->GetInteger(QStringLiteral("ADuree")));
    }

private:
    Integer FDuree = 0;
};

class TBaseXiFuzz : public TBaseXi
{
    CV_CLASSE(TBaseXiFuzz, TBaseXi)

    TBaseXiFuzz() : TBaseXi(1) {}

    TXiSallesFuzz* Salles = nullptr;
    TParametresFuzz* Parametres = nullptr;

protected:
    void CreerParametres() override { AjouterParametres(Parametres = Nouveau<TParametresFuzz>()); }
    void CreerTables() override { AjouterTable(Salles = Nouveau<TXiSallesFuzz>()); }
};

class TNetBaseFuzz : public TNetBaseTrans
{
    CV_CLASSE(TNetBaseFuzz, TNetBaseTrans)

public:
    explicit TNetBaseFuzz(TBaseXiFuzz* AXi)
        : TNetBaseTrans(0, AXi, 0,
                        NouveauRef<IPersonnalisationNetBase, TPersonnalisationNetBaseFichier>(QStringLiteral(".orb"),
                                                                                             TypeModeOuvertureFichier::GOF_LectureSeule),
                        NouveauRef<IInfosProduitNetBase, TInfosProduitNetBaseFixes>(VersionDe({2026, 1, 0, 0}), QStringLiteral("ORBALIS"),
                                                                                   4, 1, 0)),
          FXi(AXi)
    {
        SetVersionBase(VersionDe({2026, 1, 0, 0}), false);
        if (!NetDonneeDeNom(QStringLiteral("SALLE")))
            InstancierNetTables();
    }
    void InstancierNetTables() override
    {
        auto copie = [](const TypeSalleFuzz& s, TypeSalleFuzz& c) {
            c = s;
            return Ref<IResultat>();
        };
        AjouterNetDonnee(Nouveau<TNetXiTransTypee<TypeSalleFuzz, TypeSalleFuzz>>(
            this, FXi->Salles, QStringLiteral("SALLE"), VersionDe({1}),
            [](IFormatter* f, const TypeSalleFuzz& s) {
                f->EcrireCardinal(s.Ident);
                f->EcrireString(s.Nom);
                f->EcrireLongInt(s.Valeur);
            },
            [](IFormatter* f, TypeSalleFuzz& s) {
                f->LireCardinal(s.Ident);
                f->LireString(s.Nom);
                f->LireLongInt(s.Valeur);
            },
            copie, copie));
        auto* parametres = Nouveau<TNetDonneeParametresBase>(this);
        parametres->AjouterNetParametresBase(Nouveau<TNetParametresBase>(this, QStringLiteral("ESSAI"), FXi->Parametres));
        AjouterNetDonnee(parametres);
        AjouterNetDonnee(Nouveau<TNetDonneeNotification>(this));
    }
    TNetXi* Table() const { return NetTables().value(0); }

private:
    TBaseXiFuzz* FXi;
};

struct Base
{
    TBaseXiFuzz* Xi = Nouveau<TBaseXiFuzz>();
    TNetBaseFuzz* Net = Nouveau<TNetBaseFuzz>(Xi);
    explicit Base(bool ARemplir = true)
    {
        for (Cardinal i = 1; ARemplir && i <= 3; ++i) {
            TypeSalleFuzz s{i * 10, QStringLiteral("Salle %1").arg(i), Integer(i)};
            (void)Xi->Salles->AppliquerCreation(&s); // a fresh table refuses nothing
        }
        Xi->Salles->SetDernierIdent(30);
    }
    ~Base()
    {
        Liberer(Net);
        Liberer(Xi);
    }
};

QByteArray Ecrire(Base& ABase)
{
    TMemoryStream flux;
    ABase.Net->EcrireBaseDansStream(&flux, 0);
    return fuzz::Contenu(flux);
}

void EcrireGraines()
{
    InitialiserModule_netbase_commandes();
    Base b;
    TCommandeModificationArticleElementaire creation(b.Net->Table(), 0, 1);
    TCommandeModificationArticleElementaire modification(b.Net->Table(), 1, 2);
    TCommandeSuppressionArticles suppression(b.Net->Table(), {10, 40, 30});
    TCommandeModificationParametreBase parametre(b.Net->NetDonneeDeNom(QStringLiteral("PARAMBASE")), QStringLiteral("ESSAI"), 0,
                                                 {Ref<ICustomParametre>(TParametreInteger::Creer(42, QStringLiteral("ADuree")))});
    TCommandeNotification notification(b.Net->NetDonneeDeNom(QStringLiteral("NOTIFICATIONS")),
                                       TGUID::FromString(QStringLiteral("{00112233-4455-6677-8899-AABBCCDDEEFF}")), 3,
                                       QByteArray("\x05\x00\x00\x00salut", 9), 0x8000);
    const QByteArray ma = TFluxCommandes::Section(&creation);
    const QByteArray mm = TFluxCommandes::Section(&modification);
    const QByteArray sb = TFluxCommandes::Section(&suppression);
    const QByteArray mp = TFluxCommandes::Section(&parametre);
    const QByteArray no = TFluxCommandes::Section(&notification);
    fuzz::Graine(QStringLiteral("creation"), ma);
    fuzz::Graine(QStringLiteral("suppression"), sb);
    fuzz::Graine(QStringLiteral("parametre"), mp);
    fuzz::Graine(QStringLiteral("notification"), no);
    fuzz::Graine(QStringLiteral("lot"), mm + sb + mp + no + ma);
}

} // namespace fuzz_commandes

using namespace fuzz_commandes;

ORBALIS_CIBLE_FUZZ(EcrireGraines)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
    InitialiserModule_netbase_commandes();
    const QByteArray flux = fuzz::Octets(AData, ATaille);
    Base b;
    try {
        b.Net->LireCommandes(flux, false);
    } catch (const Exception&) {
    }
    // Whatever was applied writes again and reads back.
    const QByteArray ecrit = Ecrire(b);
    Base relue(false);
    try {
        TMemoryStream m;
        fuzz::Remplir(m, ecrit);
        Ref<IFormatter> f(Nouveau<TBinaryFormatter>(TEncoding::UTF8(), &m));
        relue.Net->LireBaseDepuisStream(f.Get(), 1);
    } catch (const Exception& e) {
        fuzz::Echec("base modifiée, réécrite puis refusée :", e.Message());
    }
    if (relue.Xi->Salles->NbArticles() > b.Xi->Salles->NbArticles())
        fuzz::Echec("base modifiée : plus d'articles après relecture");
    return 0;
}
