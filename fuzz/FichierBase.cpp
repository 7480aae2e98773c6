// A base file or base stream as it comes from the disk or the data server:
// header, PARAM, DATA sections with their table heads and article entries,
// CMD sections. The first byte chooses how it is read (bit 0: a load,
// bit 1: a length-prefixed block). A base read must write again and read
// back.

#include "fuzz/Support.h"

#include "netbase/base/ContexteNetBase.h"
#include "netbase/base/NetXi.h"
#include "netbase/fichier/FichierNetBase.h"
#include "netbase/fichier/PersonnalisationFichier.h"

#include "core/xi/Xi.h"

#include "compat/nls/Encodages.h"

void InitialiserModule_netbase_fichier();

namespace fuzz_fichierbase {

struct TypeSalleFuzz
{
    Cardinal Ident = 0;
    QString Nom;
    Integer Capacite = 0;
    TIntegerDynArray Semaines;
};
CV_ENREGISTREMENT(TypeSalleFuzz, Ident, Nom, Capacite, Semaines)

class TXiSalleFuzz : public TXiClientServeur<TypeSalleFuzz>
{
    CV_CLASSE(TXiSalleFuzz, TXiClientServeur<TypeSalleFuzz>)

public:
    TXiSalleFuzz() = default;
};

void EcrireSalle(IFormatter* f, const TypeSalleFuzz& s)
{
    f->EcrireCardinal(s.Ident);
    f->EcrireString(s.Nom);
    f->EcrireLongInt(s.Capacite);
    f->EcrireLongInt(Integer(s.Semaines.size()));
    for (Integer n : s.Semaines)
        f->EcrireLongInt(n);
}

void LireSalle(IFormatter* f, TypeSalleFuzz& s)
{
    f->LireCardinal(s.Ident);
    f->LireString(s.Nom);
    f->LireLongInt(s.Capacite);
    Integer n = 0;
    f->LireLongInt(n);
    // A count is checked against what remains before anything is made.
    TStream* flux = f->GetFlux();
    if (n < 0 || n > (flux->Size() - flux->Position()) / 4)
        throw EReadError();
    s.Semaines.resize(n);
    for (Integer& v : s.Semaines)
        f->LireLongInt(v);
}

TNetXi* Fabrique(TNetBase* ABase, TXiClientServeur_* AXi, const QString& ANom, const TypeVersion& AVersion, Cardinal, Byte, Byte)
{
    auto copie = [](const TypeSalleFuzz& s, TypeSalleFuzz& c) {
        c = s;
        return Ref<IResultat>();
    };
    return Nouveau<TNetTableTypee<TypeSalleFuzz, TypeSalleFuzz>>(ABase, AXi, ANom, AVersion, &EcrireSalle, &LireSalle, copie, copie);
}

class TNetBaseFuzz : public TNetBase
{
    CV_CLASSE(TNetBaseFuzz, TNetBase)

public:
    TNetBaseFuzz(TXiSalleFuzz* ASalles, TXiSalleFuzz* ALocaux)
        : TNetBase(0, nullptr, 0, NouveauRef<IPersonnalisationNetBase, TPersonnalisationNetBaseFichier>(
                       QStringLiteral(".orb"), TypeModeOuvertureFichier::GOF_LectureSeule),
                   NouveauRef<IInfosProduitNetBase, TInfosProduitNetBaseFixes>(VersionDe({2026, 1, 0, 0}),
                                                                              QStringLiteral("ORBALIS"), 4, 1, 0)),
          FSalles(ASalles), FLocaux(ALocaux)
    {
    }
    void InstancierNetTables() override
    {
        AjouterNetDonnee(Fabrique(this, FSalles, QStringLiteral("SALLE"), VersionDe({1}), 0, 0, 0));
        AjouterNetDonnee(Fabrique(this, FLocaux, QStringLiteral("SMSENVOYE"), VersionDe({1}), 0, 0, 0));
    }

private:
    TXiSalleFuzz* FSalles;
    TXiSalleFuzz* FLocaux;
};

struct Base
{
    TXiSalleFuzz* Salles = Nouveau<TXiSalleFuzz>();
    TXiSalleFuzz* Locaux = Nouveau<TXiSalleFuzz>();
    TNetBaseFuzz* Net = Nouveau<TNetBaseFuzz>(Salles, Locaux);
    ~Base()
    {
        Liberer(Net);
        Liberer(Salles);
        Liberer(Locaux);
    }
};

enum : Byte { UnChargement = 1,
              UnBloc = 2 };

Ref<IResultat> Lire(Base& ABase, Byte AMode, const QByteArray& AOctets)
{
    TMemoryStream flux;
    Ref<IFormatter> f(Nouveau<TBinaryFormatter>(TEncoding::UTF8(), &flux));
    if (AMode & UnBloc)
        f->EcrireLongInt(Integer(AOctets.size()));
    if (!AOctets.isEmpty())
        flux.WriteBuffer(AOctets.constData(), AOctets.size());
    flux.SetPosition(0);
    return ABase.Net->LireBaseDepuisStream(f.Get(), AMode & (UnChargement | UnBloc));
}

QByteArray Ecrire(Base& ABase)
{
    TMemoryStream flux;
    ABase.Net->EcrireBaseDansStream(&flux, 0);
    return fuzz::Contenu(flux);
}

QByteArray Commande(const QByteArray& AContenu)
{
    TMemoryStream m;
    TNetDatabaseFormatter f(TEncoding::UTF8(), &m, nullptr);
    f.EcrireCommandes(AContenu);
    return fuzz::Contenu(m);
}

void EcrireGraines()
{
    InitialiserModule_netbase_fichier();
    Base b;
    b.Net->SetVersionBase(VersionDe({2026, 1, 0, 0}), false);
    b.Net->SetIdentifiantBase(QStringLiteral("{6C1B0D9F-2E73-4068-8E4A-B3A1C5E79D2F}"));
    for (int i = 1; i <= 4; ++i) {
        TypeSalleFuzz s;
        s.Ident = Cardinal(i);
        s.Nom = QStringLiteral("Salle é%1").arg(i);
        s.Capacite = 10 * i;
        s.Semaines = {i, i + 1};
        (void)b.Salles->AppliquerCreation(&s); // a fresh table refuses nothing
        (void)b.Locaux->AppliquerCreation(&s);
    }
    const QByteArray base = Ecrire(b);
    fuzz::Graine(QStringLiteral("base"), QByteArray(1, char(UnChargement)) + base);
    fuzz::Graine(QStringLiteral("base-bloc"), QByteArray(1, char(UnBloc)) + base);
    fuzz::Graine(QStringLiteral("base-commandes"), QByteArray(1, 0) + base + Commande("abc") + Commande(QByteArray(3, 'x')));
    QByteArray ancienne = base;
    ancienne[0] = char(0x0E);
    ancienne[1] = char(0x0D);
    fuzz::Graine(QStringLiteral("base-ob7"), QByteArray(1, 0) + ancienne);
}

} // namespace fuzz_fichierbase

using namespace fuzz_fichierbase;

ORBALIS_CIBLE_FUZZ(EcrireGraines)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
    if (ATaille < 1)
        return 0;
    InitialiserModule_netbase_fichier();
    const Byte mode = AData[0];
    const QByteArray octets = fuzz::Octets(AData + 1, ATaille - 1);
    Base b;
    try {
        Lire(b, mode, octets);
    } catch (const Exception&) {
        return 0;
    }
    // What was read writes again and reads back.
    const QByteArray reecrit = Ecrire(b);
    Base relue;
    try {
        Lire(relue, UnChargement, reecrit);
    } catch (const Exception& e) {
        fuzz::Echec("base réécrite puis refusée :", e.Message());
    }
    if (relue.Salles->NbArticles() != b.Salles->NbArticles())
        fuzz::Echec("base réécrite : nombre d'articles différent");
    return 0;
}
