#include "netbase/client/NetBasesClient.h"

#include "app/core/TypesShell.h"
#include "compat/win/BoiteMessage.h"
#include "core/serialization/FormateurBinaire.h"

#include "tests/netbase/commandes/BaseCommandes.h"

#include <gtest/gtest.h>

namespace {

class TBaseXiVideClient : public TBaseXi
{
    CV_CLASSE(TBaseXiVideClient, TBaseXi)

public:
    TBaseXiVideClient() : TBaseXi(0) {}
    void CreerTables() override {}
};

// Records what the base asks of the user-parameter parts; each part is one
// Cardinal in the stream.
class TParametresEssai : public TObjetInterfacable, public virtual IParametresUtilisateursBase
{
    CV_CLASSE(TParametresEssai, TObjetInterfacable)
    CV_INTERFACES(TParametresEssai, IParametresUtilisateursBase)

public:
    explicit TParametresEssai(QStringList* AJournal) : TObjetInterfacable(TLiberation::ALaDerniereReference), J(AJournal) {}
    QStringList* J;
    void Reinitialiser() override { J->append(u"reinit"_s); }
    void EcrirePreferences(IFormatter* F) override { F->EcrireCardinal(1); }
    void EcrireColonnes(IFormatter* F) override { F->EcrireCardinal(2); }
    void EcrireDefinitionsImpression(IFormatter* F) override { F->EcrireCardinal(3); }
    void EcrireSerialisationColonnes(IFormatter* F) override { F->EcrireCardinal(4); }
    Cardinal Lire(IFormatter* F)
    {
        Cardinal c = 0;
        F->LireCardinal(c);
        return c;
    }
    bool LirePreferences(IFormatter* F, const TypeVersion& V) override
    {
        J->append(u"preferences %1 %2"_s.arg(TexteVersion(V)).arg(Lire(F)));
        return true;
    }
    void AppliquerAncienneExtraction(const QMap<Cardinal, bool>& E) override
    {
        QStringList t;
        for (auto it = E.cbegin(); it != E.cend(); ++it)
            t.append(u"%1:%2"_s.arg(it.key()).arg(it.value()));
        J->append(u"extraction "_s + t.join(u' '));
    }
    bool LireColonnes(IFormatter* F, const TypeVersion&) override
    {
        J->append(u"colonnes %1"_s.arg(Lire(F)));
        return true;
    }
    void ReinitialiserColonnes() override { J->append(u"colonnes reinit"_s); }
    void ReinitialiserColonnesParDefaut() override { J->append(u"defaut"_s); }
    void LireDefinitionsImpression(IFormatter* F, const TypeVersion&) override { J->append(u"impression %1"_s.arg(Lire(F))); }
    void LireSerialisationColonnes(IFormatter* F, const TypeVersion&) override { J->append(u"serialisation %1"_s.arg(Lire(F))); }
};

class TModeExclusifEssai : public TObjetInterfacable, public virtual IEtatModeExclusifClient, public virtual IEnvoiParametresUtilisateurs
{
    CV_CLASSE(TModeExclusifEssai, TObjetInterfacable)
    CV_INTERFACES(TModeExclusifEssai, IEtatModeExclusifClient, IEnvoiParametresUtilisateurs)

public:
    TModeExclusifEssai() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}
    bool ClientDetientModeExclusif() override { return Exclusif; }
    void EnvoyerParametresUtilisateurs() override { ++Envois; }
    bool Exclusif = false;
    int Envois = 0;
};

struct Client
{
    QStringList Journal;
    TModeExclusifEssai* Etat = Nouveau<TModeExclusifEssai>();
    Ref<IEtatModeExclusifClient> RefEtat{Etat};
    TBaseXiVideClient* Xi = Nouveau<TBaseXiVideClient>();
    TSupNetBaseClient* Net = Nouveau<TSupNetBaseClient>(
        0, Xi, Byte(0), NouveauRef<IPersonnalisationNetBase, essai_commandes::TPersonnalisationEssai>(),
        NouveauRef<IInfosProduitNetBase, essai_commandes::TInfosProduitEssai>(), Ref<IInformationApplication>(), Ref<IDroitConversionBase>(),
        [this](TNetBase*) { return Ref<IParametresUtilisateursBase>(Nouveau<TParametresEssai>(&Journal)); }, RefEtat,
        Ref<IEnvoiParametresUtilisateurs>(static_cast<IEnvoiParametresUtilisateurs*>(Etat)));
    ~Client()
    {
        Liberer(Net);
        Liberer(Xi);
    }
    QStringList Lire(const QByteArray& AOctets)
    {
        Ref<IResultat> r;
        Net->InitialiserParametresUtilisateurs(r);
        Journal.clear();
        TMemoryStream m;
        m.WriteBuffer(AOctets.constData(), AOctets.size());
        m.SetPosition(0);
        Ref<IFormatter> f(Nouveau<TBinaryFormatter>(TEncoding::UTF8(), &m));
        Net->LireParametresUtilisateurs(f.Get());
        return Journal;
    }
};

QByteArray Le32(std::initializer_list<Cardinal> AValeurs)
{
    QByteArray o;
    for (Cardinal v : AValeurs) {
        const Cardinal le = qToLittleEndian(v);
        o.append(reinterpret_cast<const char*>(&le), 4);
    }
    return o;
}

} // namespace

TEST(NetBasesClient, EnteteDesParametresUtilisateursEcrite)
{
    Client c;
    Ref<IResultat> r;
    c.Net->InitialiserParametresUtilisateurs(r);
    EXPECT_EQ(c.Journal, QStringList{u"reinit"_s});
    TMemoryStream m;
    Ref<IFormatter> f(Nouveau<TBinaryFormatter>(TEncoding::UTF8(), &m));
    c.Net->EcrireParametresUtilisateurs(r, f.Get());
    const QByteArray o(static_cast<const char*>(m.Memory()), m.Size());
    EXPECT_EQ(o.toHex(' '), QByteArray::fromHex("55500000 ea070000 01000000 00000000 07000000"
                                                "01000000 02000000 03000000 04000000")
                                .toHex(' '));
    // Read back by the same base.
    EXPECT_EQ(c.Lire(o), (QStringList{u"preferences 2026.1.0.7 1"_s, u"colonnes 2"_s, u"defaut"_s, u"impression 3"_s, u"serialisation 4"_s}));
}

TEST(NetBasesClient, LectureSelonLaVersion)
{
    QString message;
    const TFournisseurBoiteMessage precedent = DefinirFournisseurBoiteMessage(
        [&](const QString&, const QString& ATexte, Cardinal AType, const QStringList&) {
            EXPECT_TRUE(AType & MB_ICONERROR);
            message = ATexte;
            return IDOK;
        });
    struct Cas
    {
        TypeVersion Version;
        QByteArray Corps;
        QStringList Attendu;
        const char* Message;
    } cas[] = {
        {VersionDe({11, 9, 0, 0}), Le32({1, 2, 3}), {}, "Les paramètres utilisateurs vont être réinitialisé. La version '11.9' est trop ancienne."},
        {VersionDe({12, 5, 0, 0}), Le32({1, 3}) + Le32({7}) + QByteArray(1, 1) + Le32({9}) + QByteArray(1, 0) + Le32({7}) + QByteArray(1, 0) + Le32({2, 3}),
         {u"preferences 12.5.0.0 1"_s, u"extraction 7:0 9:0"_s, u"colonnes 2"_s, u"defaut"_s, u"impression 3"_s}, ""},
        {VersionDe({13, 0, 0, 0}), Le32({1, 2, 3}), {u"preferences 13.0.0.0 1"_s, u"colonnes 2"_s, u"defaut"_s, u"impression 3"_s}, ""},
        {VersionDe({15, 0, 0, 0}), Le32({1, 2, 3, 4}),
         {u"preferences 15.0.0.0 1"_s, u"colonnes 2"_s, u"defaut"_s, u"impression 3"_s, u"serialisation 4"_s}, ""},
    };
    for (const Cas& x : cas) {
        Client c;
        message.clear();
        EXPECT_EQ(c.Lire(ImageEnteteParametresUtilisateurs(x.Version) + x.Corps), x.Attendu) << TexteVersion(x.Version).toStdString();
        EXPECT_EQ(message, QString::fromUtf8(x.Message));
    }
    // No head: nothing read, nothing shown; an extraction count beyond the
    // bytes is refused before anything grows.
    Client c;
    message.clear();
    EXPECT_TRUE(c.Lire(Le32({20566, 15, 0, 0, 0, 1})).isEmpty());
    EXPECT_TRUE(message.isEmpty());
    EXPECT_THROW(c.Lire(ImageEnteteParametresUtilisateurs(VersionDe({12})) + Le32({1, 0x7FFFFFFF})), EReadError);
    DefinirFournisseurBoiteMessage(precedent);
}

TEST(NetBasesClient, SessionDeTravailEtDechargement)
{
    struct Cas
    {
        Byte Mode;
        bool Exclusif;
        bool Ouverte;
    } cas[] = {{1, true, true}, {2, true, false}, {1, false, false}};
    for (const Cas& x : cas) {
        Client c;
        TModeModification::SetModeSansNotification(x.Mode);
        c.Etat->Exclusif = x.Exclusif;
        TNetSessionDeTravail* s = c.Net->SessionDeTravail();
        EXPECT_NE(dynamic_cast<TSupSessionDeTravailClient*>(s), nullptr);
        s->Ouvrir();
        EXPECT_EQ(s->EstOuverte(), x.Ouverte) << int(x.Mode) << x.Exclusif;
    }
    TModeModification::SetModeSansNotification(1);

    struct Dechargement
    {
        TypeGenreBaseDemandee Genre;
        bool Exclusif;
        bool Lus;
        int Envois;
    } dechargements[] = {
        {TypeGenreBaseDemandee::GBD_BasePubliee, false, true, 1},
        {TypeGenreBaseDemandee::GBD_BasePubliee, true, true, 0},
        {TypeGenreBaseDemandee::GBD_BaseArchive, false, true, 0},
        {TypeGenreBaseDemandee::GBD_BasePubliee, false, false, 0},
    };
    for (const Dechargement& d : dechargements) {
        Client c;
        c.Net->SetGenre(d.Genre);
        c.Etat->Exclusif = d.Exclusif;
        c.Net->DefinirEtat(EtatNetBase::Chargee);
        Ref<IResultat> r;
        if (d.Lus)
            c.Net->ApresLectureParametresUtilisateurs(r);
        EXPECT_EQ(c.Net->EstChargee(), d.Lus);
        c.Net->Decharger();
        EXPECT_EQ(c.Etat->Envois, d.Envois) << NomValeur(d.Genre).toStdString() << d.Exclusif;
        EXPECT_FALSE(c.Net->EstChargee());
    }
}
