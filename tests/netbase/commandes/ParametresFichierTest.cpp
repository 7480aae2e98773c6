// The settings section of the product's base files: rows found by name, the
// canary after the sixteenth, the older readers chosen by the file's
// version, and a base from a later version refused before any setting
// changes.

#include "BaseCommandes.h"

#include "netbase/fichier/ParametresFichier.h"

namespace {

// A row that writes its name and one number, and notes which reader read it.
class TRangEssai : public TNetParametresBase
{
    CV_CLASSE(TRangEssai, TNetParametresBase)

    TRangEssai(TNetBaseTrans* ABase, const QString& ANom, QStringList* AJournal) : TNetParametresBase(ABase, ANom, nullptr), Journal(AJournal) {}

    void Ecrire(IFormatter* AFormateur) override
    {
        if (!NomEcrit.isEmpty())
            AFormateur->EcrireString(NomEcrit);
        else
            TNetParametresBase::Ecrire(AFormateur);
        AFormateur->EcrireLongInt(Valeur);
        if (Decaler)
            AFormateur->EcrireByte(0);
    }
    void Lire(IFormatter* AFormateur) override
    {
        TNetParametresBase::Lire(AFormateur);
        AFormateur->LireLongInt(Valeur);
        if (Journal)
            Journal->append(Nom());
    }
    void LireParametresAnciens(IFormatter* AFormateur, const TypeVersion& AVersion) override
    {
        TNetParametresBase::Lire(AFormateur);
        AFormateur->LireLongInt(Valeur);
        if (Journal)
            Journal->append(Nom() + u" ancien "_s + TexteVersion(AVersion));
    }

    QStringList* Journal;
    Integer Valeur = 0;
    QString NomEcrit;
    bool Decaler = false;
};

class TPersonnalisationParametres : public TPersonnalisationNetBaseFichier
{
    CV_CLASSE(TPersonnalisationParametres, TPersonnalisationNetBaseFichier)

public:
    TPersonnalisationParametres() : TPersonnalisationNetBaseFichier(u".orb"_s, TypeModeOuvertureFichier::GOF_LectureEcriture) {}
    Ref<IFichierNetBase> CreerFichierNetBase(TNetBase* ABase) override
    {
        return NouveauRef<IFichierNetBase, TNetFichierParametresOB>(ABase);
    }
};

class TNetBaseParametres : public TNetBaseTrans
{
    CV_CLASSE(TNetBaseParametres, TNetBaseTrans)

public:
    TNetBaseParametres(const TypeVersion& AVersionApplication, QStringList* AJournal)
        : TNetBaseTrans(0, nullptr, 0, NouveauRef<IPersonnalisationNetBase, TPersonnalisationParametres>(),
                        NouveauRef<IInfosProduitNetBase, TInfosProduitNetBaseFixes>(AVersionApplication, u"ORBALIS"_s, 4, 1, 0)),
          FJournal(AJournal)
    {
        SetVersionBase(AVersionApplication, false);
        InstancierNetTables();
    }
    Integer AccepterVersionFichier(Integer ACode, TClass, const TypeVersion&, Byte, Ref<IResultat>&) override { return ACode == 1 ? 1 : ACode; }
    void InstancierNetTables() override
    {
        auto* parametres = Nouveau<TNetDonneeParametresBase>(this);
        for (const QString& nom : TNetFichierParametresOB::Rangs())
            if (!nom.isEmpty())
                parametres->AjouterNetParametresBase(Nouveau<TRangEssai>(this, nom, FJournal));
        AjouterNetDonnee(parametres);
        AjouterNetDonnee(Nouveau<TNetDonneeNotification>(this));
    }
    TNetDonneeNotification* Notifications() const
    {
        return static_cast<TNetDonneeNotification*>(NetDonneeDeNom(u"NOTIFICATIONS"_s));
    }
    TRangEssai* Rang(const QString& ANom) const
    {
        return static_cast<TRangEssai*>(static_cast<TNetDonneeParametresBase*>(NetDonneeDeNom(u"PARAMBASE"_s))->GetParametre(ANom));
    }

private:
    QStringList* FJournal;
};

QByteArray Ecrire(const TypeVersion& AVersion, const std::function<void(TNetBaseParametres*)>& APreparer = {})
{
    TNetBaseParametres* base = Nouveau<TNetBaseParametres>(AVersion, nullptr);
    Integer i = 0;
    for (const QString& nom : TNetFichierParametresOB::Rangs())
        if (!nom.isEmpty())
            base->Rang(nom)->Valeur = ++i;
    if (APreparer)
        APreparer(base);
    TMemoryStream m;
    const Ref<IResultat> r = base->EcrireBaseDansStream(&m, 0);
    EXPECT_FALSE(r);
    Liberer(base);
    return QByteArray(static_cast<const char*>(m.Memory()), m.Size());
}

// Every message of the read: the exception's and its results'.
QString Lire(const QByteArray& AOctets, const TypeVersion& AApplication, QStringList* AJournal, TNetBaseParametres** ABase = nullptr)
{
    TNetBaseParametres* base = Nouveau<TNetBaseParametres>(AApplication, AJournal);
    QStringList messages;
    auto noter = [&](IResultat* r) {
        if (!r)
            return;
        messages << r->GetMessage();
        for (const Ref<IResultat>& f : r->GetTousLesResultats())
            messages << f->GetMessage();
    };
    try {
        TMemoryStream m;
        m.WriteBuffer(AOctets.constData(), AOctets.size());
        m.SetPosition(0);
        Ref<IFormatter> f(Nouveau<TBinaryFormatter>(TEncoding::UTF8(), &m));
        noter(base->LireBaseDepuisStream(f.Get(), 1).Get());
    } catch (const EExceptionNet& E) {
        messages << E.Message();
        noter(E.FResultat.Get());
    } catch (const Exception& E) {
        messages << E.Message();
    }
    if (ABase)
        *ABase = base;
    else
        Liberer(base);
    return messages.join(u" | "_s);
}

TEST(ParametresFichier, RowsInOrderWithTheCanaryAfterTheSixteenth)
{
    const QByteArray flux = Ecrire(VersionDe({2026, 1, 0, 7}));
    // "PRMIMPSQL" and its number 16, then the canary, then the next name.
    EXPECT_TRUE(flux.contains(essai::Octets("50 52 4D 49 4D 50 53 51 4C 10 00 00 00 AB CD EF FF 0F 00 00 00 4D 6F 64 69 66")));
    QStringList journal;
    TNetBaseParametres* base = nullptr;
    EXPECT_EQ(Lire(flux, VersionDe({2026, 1, 0, 7}), &journal, &base), QString());
    EXPECT_EQ(journal.size(), 20);
    EXPECT_EQ(journal.first(), u"TPS"_s);
    EXPECT_EQ(journal.last(), u"Notation"_s);
    EXPECT_EQ(base->Rang(u"Notation"_s)->Valeur, 20);
    EXPECT_FALSE(base->EtatDefini(EtatNetBase::LectureDonnees));
    Liberer(base);
}

// The product's file object replays the commands appended to the base.
TEST(ParametresFichier, CommandsAfterTheBaseAreReplayed)
{
    TNetBaseParametres* ecrivain = Nouveau<TNetBaseParametres>(VersionDe({2026, 1, 0, 7}), nullptr);
    TCommandeNotification no(ecrivain->Notifications(), TGUID::FromString(u"{0A0B0C0D-0000-4000-8000-000000000003}"_s), 3, {}, 0);
    const QByteArray commande = TFluxCommandes::Section(&no);
    Liberer(ecrivain);
    QStringList journal;
    TNetBaseParametres* base = nullptr;
    EXPECT_EQ(Lire(Ecrire(VersionDe({2026, 1, 0, 7})) + commande + commande, VersionDe({2026, 1, 0, 7}), &journal, &base), QString());
    EXPECT_EQ(base->Notifications()->NotificationsIgnorees(), 2);
    Liberer(base);
}

struct CasVersion
{
    TypeVersion Fichier;
    QStringList Anciens; // rows read by their older readers
};

TEST(ParametresFichier, OlderFilesReadTheirExportsThroughTheOlderReaders)
{
    const QStringList six = {u"PRMEXPICAL"_s, u"PRMEXPNOTAVIA"_s, u"PRMEXPSQL"_s, u"PRMEXPTXT"_s, u"PRMIMPTXT"_s, u"PRMIMPSQL"_s};
    const CasVersion cas[] = {
        {VersionDe({13, 0, 0, 1}), six},
        {VersionDe({13, 0, 0, 2}), {u"PRMEXPICAL"_s}},
        {VersionDe({14, 2, 0, 0}), {u"PRMEXPICAL"_s}},
        {VersionDe({15, 0, 0, 0}), {}},
        {VersionDe({2026, 1, 0, 7}), {}},
    };
    for (const CasVersion& c : cas) {
        SCOPED_TRACE(TexteVersion(c.Fichier).toStdString());
        QStringList journal;
        EXPECT_EQ(Lire(Ecrire(c.Fichier), VersionDe({2026, 1, 0, 7}), &journal), QString());
        QStringList anciens;
        for (const QString& l : std::as_const(journal))
            if (l.contains(u" ancien "_s)) {
                anciens << l.section(u' ', 0, 0);
                EXPECT_TRUE(l.endsWith(TexteVersion(c.Fichier)));
            }
        EXPECT_EQ(anciens, c.Anciens);
    }
}

struct CasUlterieure
{
    TypeVersion Fichier;
    bool Refusee;
    bool MemesDeuxNumeros;
};

TEST(ParametresFichier, ALaterBaseIsRefusedBeforeAnySettingChanges)
{
    const CasUlterieure cas[] = {
        {VersionDe({2018, 0, 6, 0}), true, true},
        {VersionDe({2018, 1, 0, 0}), true, false},
        {VersionDe({2018, 0, 5, 9}), false, false},
    };
    for (const CasUlterieure& c : cas) {
        SCOPED_TRACE(TexteVersion(c.Fichier).toStdString());
        QStringList journal;
        TNetBaseParametres* base = Nouveau<TNetBaseParametres>(VersionDe({2018, 0, 5}), &journal);
        const QByteArray flux = Ecrire(c.Fichier);
        bool refusee = false;
        QString message;
        try {
            TMemoryStream m;
            m.WriteBuffer(flux.constData(), flux.size());
            m.SetPosition(0);
            Ref<IFormatter> f(Nouveau<TBinaryFormatter>(TEncoding::UTF8(), &m));
            base->LireBaseDepuisStream(f.Get(), 1);
        } catch (EExceptionAbandonLectureVersionUlterieure& E) {
            refusee = true;
            E.DeterminerMessageEtTitreSelonCause();
            message = E.Message();
            EXPECT_EQ(E.VersionLue(), c.Fichier.Numeros);
        }
        EXPECT_EQ(refusee, c.Refusee);
        if (c.Refusee) {
            EXPECT_TRUE(journal.isEmpty());
            EXPECT_EQ(message.contains(u"Mise à jour..."_s), c.MemesDeuxNumeros) << message.toStdString();
        }
        Liberer(base);
    }
}

struct CasDecalage
{
    const char* Nom;
    std::function<void(TNetBaseParametres*)> Preparer;
    const char* Message; // nil: read
};

TEST(ParametresFichier, AMisalignedSectionStopsWithItsLikelyCause)
{
    const CasDecalage cas[] = {
        {"a name in other letter case", [](TNetBaseParametres* b) { b->Rang(u"DP"_s)->NomEcrit = u"dp"_s; }, nullptr},
        {"a wrong name", [](TNetBaseParametres* b) { b->Rang(u"DP"_s)->NomEcrit = u"DQ"_s; },
         "Nom de paramètres de base incorrect (décalage ?)"},
        {"a row longer than read", [](TNetBaseParametres* b) { b->Rang(u"PRMIMPSQL"_s)->Decaler = true; },
         "Canary non vérifié (décalage ?)"},
    };
    for (const CasDecalage& c : cas) {
        SCOPED_TRACE(c.Nom);
        QStringList journal;
        const QString messages = Lire(Ecrire(VersionDe({2026, 1, 0, 7}), c.Preparer), VersionDe({2026, 1, 0, 7}), &journal);
        if (c.Message)
            EXPECT_TRUE(messages.contains(QString::fromUtf8(c.Message))) << messages.toStdString();
        else
            EXPECT_EQ(messages, QString());
    }
}

} // namespace
