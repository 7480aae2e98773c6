// The net forms of the settings records: each one written and read back
// gives the same settings, and the older layouts and mended values of the
// time and half-board records.

#include "model/nettables/NetParametresOB.h"

#include "netbase/fichier/PersonnalisationFichier.h"

#include "core/serialization/FormateurBinaire.h"

#include "tests/support/Octets.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class TBaseParametresOB : public TBaseXi
{
    CV_CLASSE(TBaseParametresOB, TBaseXi)

    TBaseParametresOB() : TBaseXi(1) {}

    TParametresTemps* Temps = nullptr;
    TParametresLibelleHeure* LibellesHeure = nullptr;
    TParametresDemiPension* DemiPension = nullptr;
    TParametresStatutProfesseur* Statut = nullptr;
    TParametresModificationTraduction* Traduction = nullptr;
    TParametresIndispoParDefaut* Indispo = nullptr;
    TParametresLibelleSequence* LibellesSequence = nullptr;
    TParametresSite* Site = nullptr;
    TParametresNotation* Notation = nullptr;
    TParametresConfiguration* Configuration = nullptr;
    TParametresExportICAL* ExportICAL = nullptr;
    TParametresExportNotavia* ExportNotavia = nullptr;
    TParametresExportSQL* ExportSQL = nullptr;
    TParametresExportTexte* ExportTexte = nullptr;
    TParametresImportTexte* ImportTexte = nullptr;
    TParametresImportSQL* ImportSQL = nullptr;
    TParametresArchivage* Archivage = nullptr;
    TParametresSauvegarde* Sauvegarde = nullptr;
    TParametresSauvegardeMonoposte* SauvegardeMonoposte = nullptr;
    TParametresProprietes* Proprietes = nullptr;

protected:
    void CreerParametres() override
    {
        AjouterParametres(Temps = Nouveau<TParametresTemps>());
        AjouterParametres(LibellesHeure = Nouveau<TParametresLibelleHeure>(Temps));
        AjouterParametres(DemiPension = Nouveau<TParametresDemiPension>(LibellesHeure, Temps));
        AjouterParametres(Statut = Nouveau<TParametresStatutProfesseur>());
        AjouterParametres(Traduction = Nouveau<TParametresModificationTraduction>());
        AjouterParametres(Indispo = Nouveau<TParametresIndispoParDefaut>());
        AjouterParametres(LibellesSequence = Nouveau<TParametresLibelleSequence>(Temps));
        AjouterParametres(Site = Nouveau<TParametresSite>(Temps));
        AjouterParametres(Notation = Nouveau<TParametresNotation>());
        AjouterParametres(Configuration = Nouveau<TParametresConfiguration>());
        AjouterParametres(ExportICAL = Nouveau<TParametresExportICAL>());
        AjouterParametres(ExportNotavia = Nouveau<TParametresExportNotavia>());
        AjouterParametres(ExportSQL = Nouveau<TParametresExportSQL>());
        AjouterParametres(ExportTexte = Nouveau<TParametresExportTexte>());
        AjouterParametres(ImportTexte = Nouveau<TParametresImportTexte>());
        AjouterParametres(ImportSQL = Nouveau<TParametresImportSQL>());
        AjouterParametres(Archivage = Nouveau<TParametresArchivage>());
        AjouterParametres(Sauvegarde = Nouveau<TParametresSauvegarde>());
        AjouterParametres(SauvegardeMonoposte = Nouveau<TParametresSauvegardeMonoposte>());
        AjouterParametres(Proprietes = Nouveau<TParametresProprietes>());
    }
    void CreerTables() override {}
};

class TPersonnalisationOB : public TPersonnalisationNetBaseFichier
{
    CV_CLASSE(TPersonnalisationOB, TPersonnalisationNetBaseFichier)

public:
    TPersonnalisationOB() : TPersonnalisationNetBaseFichier(u".orb"_s, TypeModeOuvertureFichier::GOF_LectureEcriture) {}
    Ref<IFichierNetBase> CreerFichierNetBase(TNetBase* ABase) override
    {
        return NouveauRef<IFichierNetBase, TNetFichierParametresOB>(ABase);
    }
};

class TNetBaseParametresOB : public TNetBaseTrans
{
    CV_CLASSE(TNetBaseParametresOB, TNetBaseTrans)

public:
    explicit TNetBaseParametresOB(TBaseParametresOB* AXi)
        : TNetBaseTrans(0, AXi, 0, NouveauRef<IPersonnalisationNetBase, TPersonnalisationOB>(),
                        NouveauRef<IInfosProduitNetBase, TInfosProduitNetBaseFixes>(VersionDe({2026, 1, 0, 7}), u"ORBALIS"_s, 4, 1, 0)),
          FXi(AXi)
    {
        Version(VersionDe({2026, 1, 0, 7}));
    }
    // The net data follow the version.
    void Version(const TypeVersion& AVersion)
    {
        SetVersionBase(AVersion, false);
        SetVersionFichier(AVersion);
        if (!NetDonneeDeNom(u"PARAMBASE"_s))
            InstancierNetTables();
    }
    void InstancierNetTables() override
    {
        auto* d = Nouveau<TNetDonneeParametresBase>(this);
        d->AjouterNetParametresBase(Nouveau<TNetParametresTemps>(this, FXi->Temps));
        d->AjouterNetParametresBase(Nouveau<TNetParametresDemiPension>(this, FXi->DemiPension));
        d->AjouterNetParametresBase(Nouveau<TNetParametresStatutProfesseur>(this, FXi->Statut));
        d->AjouterNetParametresBase(Nouveau<TNetParametresModificationTraduction>(this, FXi->Traduction));
        d->AjouterNetParametresBase(Nouveau<TNetParametresIndispoParDefaut>(this, FXi->Indispo));
        d->AjouterNetParametresBase(Nouveau<TNetParametresLibelleHeure>(this, FXi->LibellesHeure));
        d->AjouterNetParametresBase(Nouveau<TNetParametresLibelleSequence>(this, FXi->LibellesSequence));
        d->AjouterNetParametresBase(Nouveau<TNetParametresSite>(this, FXi->Site));
        d->AjouterNetParametresBase(Nouveau<TNetParametresNotation>(this, FXi->Notation));
        d->AjouterNetParametresBase(Nouveau<TNetParametresConfiguration>(this, FXi->Configuration));
        d->AjouterNetParametresBase(Nouveau<TNetParametresExportICAL>(this, FXi->ExportICAL));
        d->AjouterNetParametresBase(Nouveau<TNetParametresExportNotavia>(this, FXi->ExportNotavia));
        d->AjouterNetParametresBase(Nouveau<TNetParametresExportSQL>(this, FXi->ExportSQL));
        d->AjouterNetParametresBase(Nouveau<TNetParametresExportTexte>(this, FXi->ExportTexte));
        d->AjouterNetParametresBase(Nouveau<TNetParametresImportTexte>(this, FXi->ImportTexte));
        d->AjouterNetParametresBase(Nouveau<TNetParametresImportSQL>(this, FXi->ImportSQL));
        d->AjouterNetParametresBase(Nouveau<TNetParametresArchivage>(this, FXi->Archivage));
        d->AjouterNetParametresBase(Nouveau<TNetParametresSauvegarde>(this, FXi->Sauvegarde));
        d->AjouterNetParametresBase(Nouveau<TNetParametresSauvegardeMonoposte>(this, FXi->SauvegardeMonoposte));
        d->AjouterNetParametresBase(Nouveau<TNetParametresProprietes>(this, FXi->Proprietes));
        AjouterNetDonnee(d);
    }
    // As the product's net base does before each write.
    void AvantEcritureBase(bool AVersFormateur) override
    {
        TNetBaseTrans::AvantEcritureBase(AVersFormateur);
        Proprietes()->ActualiserAvantEcriture();
    }
    TNetParametresProprietes* Proprietes() const { return static_cast<TNetParametresProprietes*>(Rang(u"PROPRIETES"_s)); }
    TNetParametresBase* Rang(const QString& ANom) const
    {
        return static_cast<TNetDonneeParametresBase*>(NetDonneeDeNom(u"PARAMBASE"_s))->GetParametre(ANom);
    }

private:
    TBaseParametresOB* FXi;
};

struct Base
{
    TBaseParametresOB* Xi = Nouveau<TBaseParametresOB>();
    TNetBaseParametresOB* Net = Nouveau<TNetBaseParametresOB>(Xi);
    Base()
    {
        Xi->Temps->SetPlacesParJour(20);
        Xi->Temps->SetHeuresParJour(10);
    }
    ~Base()
    {
        Liberer(Net);
        Liberer(Xi);
    }
    QByteArray Ecrire(const QStringList& ANoms)
    {
        TMemoryStream m;
        const Ref<IFormatter> f = NouveauRef<IFormatter, TBinaryFormatter>(TEncoding::UTF8(), &m);
        for (const QString& nom : ANoms)
            Net->Rang(nom)->Ecrire(f.Get());
        return QByteArray(static_cast<const char*>(m.Memory()), m.Size());
    }
    // Reads the records while the base is being read; answers the bytes left.
    Int64 Lire(const QByteArray& AOctets, const QStringList& ANoms)
    {
        TMemoryStream m;
        m.WriteBuffer(AOctets.constData(), AOctets.size());
        m.SetPosition(0);
        const Ref<IFormatter> f = NouveauRef<IFormatter, TBinaryFormatter>(TEncoding::UTF8(), &m);
        Net->DefinirEtat(EtatNetBase::LectureDonnees);
        for (const QString& nom : ANoms)
            Net->Rang(nom)->Lire(f.Get());
        Net->EffacerEtat(EtatNetBase::LectureDonnees);
        return m.Size() - m.Position();
    }
};

// The set's own written form, to compare two sets.
QByteArray Forme(TParametresBase* AParametres)
{
    TMemoryStream m;
    const Ref<IFormatter> f = NouveauRef<IFormatter, TBinaryFormatter>(TEncoding::UTF8(), &m);
    AParametres->SerialiserRollback(f.Get(), nullptr);
    return QByteArray(static_cast<const char*>(m.Memory()), m.Size());
}

const QStringList Noms = {u"TPS"_s, u"DP"_s, u"LIBH"_s, u"LIBS"_s, u"SIT"_s, u"STPR"_s, u"ModifTraduction"_s, u"INDISPO"_s, u"Notation"_s, u"CFG"_s,
                          u"PRMEXPICAL"_s, u"PRMEXPNOTAVIA"_s, u"PRMEXPSQL"_s, u"PRMEXPTXT"_s, u"PRMIMPTXT"_s, u"PRMIMPSQL"_s,
                          u"PRMARCHV"_s, u"PRMSAUV"_s, u"PRMSAUVMONO"_s, u"PROPRIETES"_s};

TEST(NetParametresOB, EveryRecordReadsBackWhatItWrote)
{
    Base a;
    a.Xi->Temps->SetPremiereDate(TDateTime(46000.0));
    a.Xi->Temps->SetClotureAutomatique(true);
    a.Xi->Temps->SetNombreSemaines(44);
    a.Xi->DemiPension->SetDebut(8);
    a.Xi->DemiPension->SetFin(12);
    a.Xi->DemiPension->SetDuree(2);
    a.Xi->DemiPension->SetPauseActive(2, true);
    a.Xi->DemiPension->SetPausePlace(2, 9);
    a.Xi->Statut->SetMaxHSA(77);
    a.Xi->Traduction->SetAvecRemplacement(false);
    a.Xi->Indispo->SetVoeuParDefautClasse({3, 4, 5});
    for (Integer place = 0; place < 20; ++place) {
        a.Xi->LibellesHeure->SetHoraire(TypePositionPlage::H_Debut, place, u"%1h00"_s.arg(8 + place / 2, 2, 10, QChar(u'0')));
        a.Xi->LibellesHeure->SetHoraire(TypePositionPlage::H_Fin, place, u"%1h30"_s.arg(8 + place / 2, 2, 10, QChar(u'0')));
    }
    a.Xi->LibellesHeure->SetVisibleEcranKrt(TypePositionPlage::H_Fin, 3, true);
    a.Xi->LibellesSequence->SetHoraire(4, u"S4"_s);
    a.Xi->LibellesSequence->SetVisibleImpressionPlanning(9, true);
    a.Xi->Site->SetGenreActivation(TypeGenreRessourceSite::grsEleve, TypeGenreActivation::SurPauses);
    a.Xi->Site->SetPositionPause(TypeGenreRessourceSite::grsEleve, TypeGenrePauseSite::gpsPause2, 11);
    a.Xi->Site->SetMaxChangementsCycle(TypeGenreRessourceSite::grsProfesseur, 6);
    a.Xi->Notation->SetBaremeNotation(20.0);
    a.Xi->Notation->SetHintRattrapage(u"rattrapage"_s);
    a.Xi->Notation->SetEcartSeuilPourRattrapage(1.5);
    a.Xi->Configuration->InitialiserParDefaut();
    a.Xi->Configuration->SetDeviseCoutHoraire(TypeDevise::DCH_FrancSuisse);
    a.Xi->Configuration->SetRetardDuree(9);
    a.Xi->Configuration->SetListeCoursNonPlacables_Avant15_0_0({4, 8});
    a.Xi->Configuration->SetIndicatifSMSDefaut(u"41"_s);
    a.Xi->ExportICAL->SetRepertoire(TypeGenreRessourceImp::SalleImp, u"/ical"_s);
    a.Xi->ExportICAL->SetIntervalle(TypeGenreRessourceImp::AucunImp, 33);
    a.Xi->ExportNotavia->SetActif(true);
    a.Xi->ExportSQL->SetNomFichier(u"x.sql"_s);
    a.Xi->ExportTexte->SetFrequence(TypeExportAsciiAutomatique::teaStage, TypeFrequenceImportExport::FE_HeureFixe);
    a.Xi->ImportTexte->SetRepertoire(TypeImportAsciiAutomatique::tiaCours, u"/imp"_s);
    a.Xi->ImportSQL->SetIntervalle(TypeImportAsciiAutomatique::tiaStage, 4);
    a.Xi->Archivage->SetNombreArchivesMax(6);
    a.Xi->Sauvegarde->SetRepertoireSauvegarde(u"/sauv"_s);
    a.Xi->SauvegardeMonoposte->SetCompteurDerniereSauvegarde(3);
    a.Xi->Proprietes->SetCarteIdentite(u"carte"_s);
    a.Xi->Proprietes->SetIdentificateurBase(77);
    a.Xi->Proprietes->SetOptionsVS({TypeOptionVS::OVS_RerIvorazar});
    a.Xi->Proprietes->SetVerificationBaseNecessaire(false);
    const QByteArray octets = a.Ecrire(Noms);
    EXPECT_TRUE(octets.startsWith(essai::Octets("03 00 00 00 54 50 53")));

    Base b;
    // What the records do not carry keeps the same defaults on both sides.
    b.Xi->Configuration->InitialiserParDefaut();
    EXPECT_EQ(b.Lire(octets, Noms), 0);
    const QList<std::pair<TParametresBase*, TParametresBase*>> paires = {
        {a.Xi->Temps, b.Xi->Temps},
        {a.Xi->DemiPension, b.Xi->DemiPension},
        {a.Xi->LibellesHeure, b.Xi->LibellesHeure},
        {a.Xi->LibellesSequence, b.Xi->LibellesSequence},
        {a.Xi->Site, b.Xi->Site},
        {a.Xi->Statut, b.Xi->Statut},
        {a.Xi->Traduction, b.Xi->Traduction},
        {a.Xi->Indispo, b.Xi->Indispo},
        {a.Xi->Notation, b.Xi->Notation},
        {a.Xi->Configuration, b.Xi->Configuration},
        {a.Xi->ExportICAL, b.Xi->ExportICAL},
        {a.Xi->ExportNotavia, b.Xi->ExportNotavia},
        {a.Xi->ExportSQL, b.Xi->ExportSQL},
        {a.Xi->ExportTexte, b.Xi->ExportTexte},
        {a.Xi->ImportTexte, b.Xi->ImportTexte},
        {a.Xi->ImportSQL, b.Xi->ImportSQL},
        {a.Xi->Archivage, b.Xi->Archivage},
        {a.Xi->Sauvegarde, b.Xi->Sauvegarde},
        {a.Xi->SauvegardeMonoposte, b.Xi->SauvegardeMonoposte},
        {a.Xi->Proprietes, b.Xi->Proprietes},
    };
    for (qsizetype i = 0; i < paires.size(); ++i) {
        SCOPED_TRACE(Noms.at(i).toStdString());
        EXPECT_EQ(essai::Hex(Forme(paires.at(i).second)), essai::Hex(Forme(paires.at(i).first)));
    }
}

// The whole settings section of a base stream, every record in its row.
TEST(NetParametresOB, TheSettingsSectionCarriesEveryRecord)
{
    Base a;
    a.Xi->Configuration->InitialiserParDefaut();
    a.Xi->Configuration->SetRetardDuree(8);
    a.Xi->Proprietes->SetIdentificateurBase(5);
    a.Xi->Notation->SetHintRattrapage(u"indice"_s);
    // Values a read would mend are left out: they are shown elsewhere.
    for (Integer place = 0; place < 20; ++place)
        for (TypePositionPlage position : {TypePositionPlage::H_Debut, TypePositionPlage::H_Fin})
            a.Xi->LibellesHeure->SetHoraire(position, place, u"08h00"_s);
    a.Xi->DemiPension->SetDebut(8);
    a.Xi->DemiPension->SetFin(12);
    TMemoryStream m;
    ASSERT_FALSE(a.Net->EcrireBaseDansStream(&m, 0));
    m.SetPosition(0);
    Base b;
    b.Xi->Configuration->InitialiserParDefaut();
    Ref<IFormatter> f(Nouveau<TBinaryFormatter>(TEncoding::UTF8(), &m));
    const Ref<IResultat> r = b.Net->LireBaseDepuisStream(f.Get(), 1);
    ASSERT_FALSE(r) << r->GetMessage().toStdString();
    for (TParametresBase* p : b.Xi->Parametres()) {
        SCOPED_TRACE(p->ClassName().toStdString());
        TParametresBase* source = a.Xi->Parametres().at(b.Xi->Parametres().indexOf(p));
        EXPECT_EQ(essai::Hex(Forme(p)), essai::Hex(Forme(source)));
    }
}

TEST(NetParametresOB, ATimeRecordBefore14HasFiftyTwoWeeks)
{
    Base a;
    a.Xi->Temps->SetNombreSemaines(40);
    QByteArray octets = a.Ecrire({u"TPS"_s});
    octets.chop(4); // a 13.x record ends with the hours
    Base b;
    b.Net->Version(VersionDe({13, 2, 0, 0}));
    EXPECT_EQ(b.Lire(octets, {u"TPS"_s}), 0);
    EXPECT_EQ(b.Xi->Temps->GetNombreSemaines(), 52);
    EXPECT_EQ(b.Xi->Temps->GetPlacesParJour(), 20);
}

struct CasDemiPension
{
    const char* Nom;
    TypeVersion Version;
    std::function<void(TParametresDemiPension*)> Preparer;
    std::function<QByteArray(QByteArray)> Vieillir;
    std::function<void(TParametresDemiPension*)> Verifier;
};

TEST(NetParametresOB, HalfBoardValuesOutsideTheDayAreMended)
{
    const CasDemiPension cas[] = {
        {"a pause beyond the day resets the four", VersionDe({2026, 1, 0, 7}),
         [](TParametresDemiPension* p) {
             p->SetDebut(8);
             p->SetFin(12);
             p->SetPauseActive(1, true);
             p->SetPausePlace(1, 9);
             p->SetPauseActive(3, true);
             p->SetPausePlace(3, 21);
         },
         {},
         [](TParametresDemiPension* p) {
             for (Integer i = 1; i <= 4; ++i) {
                 EXPECT_FALSE(p->GetPauseActive(i));
                 EXPECT_EQ(p->GetPausePlace(i), 0);
             }
         }},
        {"a start beyond the day takes the default", VersionDe({2026, 1, 0, 7}),
         [](TParametresDemiPension* p) {
             p->SetDebut(25);
             p->SetFin(26);
         },
         {},
         [](TParametresDemiPension* p) {
             EXPECT_EQ(p->GetDebut(), p->DebutParDefaut());
             EXPECT_EQ(p->GetFin(), p->FinParDefaut());
         }},
        {"a 12.x record: a leading flag, and the start after the fields", VersionDe({12, 0, 0, 0}),
         [](TParametresDemiPension* p) {
             p->SetDebut(8);
             p->SetFin(12);
         },
         [](QByteArray o) {
             o.insert(6, '\1');
             // The older start, equal to the places per day: 0.
             o.insert(o.size() - 8, essai::Octets("14 00 00 00"));
             return o;
         },
         [](TParametresDemiPension* p) {
             EXPECT_EQ(p->GetDebut(), 0);
             EXPECT_EQ(p->GetFin(), 12);
         }},
    };
    for (const CasDemiPension& c : cas) {
        SCOPED_TRACE(c.Nom);
        Base a;
        c.Preparer(a.Xi->DemiPension);
        QByteArray octets = a.Ecrire({u"DP"_s});
        if (c.Vieillir)
            octets = c.Vieillir(octets);
        Base b;
        b.Net->Version(c.Version);
        EXPECT_EQ(b.Lire(octets, {u"DP"_s}), 0);
        c.Verifier(b.Xi->DemiPension);
    }
}

TEST(NetParametresOB, EmptyHourLabelsReadAsMidnight)
{
    Base a;
    a.Xi->LibellesHeure->SetHoraire(TypePositionPlage::H_Debut, 0, QString());
    a.Xi->LibellesHeure->SetHoraire(TypePositionPlage::H_Fin, 0, u"   "_s);
    a.Xi->LibellesHeure->SetHoraire(TypePositionPlage::H_Debut, 1, u" 08h15 "_s);
    Base b;
    EXPECT_EQ(b.Lire(a.Ecrire({u"LIBH"_s}), {u"LIBH"_s}), 0);
    EXPECT_EQ(b.Xi->LibellesHeure->GetHoraire(TypePositionPlage::H_Debut, 0), u"00h00"_s);
    EXPECT_EQ(b.Xi->LibellesHeure->GetHoraire(TypePositionPlage::H_Fin, 0), u"00h00"_s);
    EXPECT_EQ(b.Xi->LibellesHeure->GetHoraire(TypePositionPlage::H_Debut, 1), u"08h15"_s);
}

// Before 13 one row served teachers and students alike.
TEST(NetParametresOB, ASiteRecordBefore13AppliesOneRowToBoth)
{
    const QByteArray octets = essai::Octets("03 00 00 00 53 49 54  02 00 00 00"
                                            "01 04 00 00 00  00 09 00 00 00  01 0E 00 00 00"
                                            "03 00 00 00 05 00 00 00");
    Base b;
    b.Net->Version(VersionDe({12, 0, 1, 0}));
    EXPECT_EQ(b.Lire(octets, {u"SIT"_s}), 0);
    for (TypeGenreRessourceSite g : {TypeGenreRessourceSite::grsProfesseur, TypeGenreRessourceSite::grsEleve}) {
        EXPECT_EQ(b.Xi->Site->GetGenreActivation(g), TypeGenreActivation::SurPauses);
        EXPECT_TRUE(b.Xi->Site->GetActivationPause(g, TypeGenrePauseSite::gpsPause1));
        EXPECT_FALSE(b.Xi->Site->GetActivationPause(g, TypeGenrePauseSite::gpsPause2));
        EXPECT_EQ(b.Xi->Site->GetPositionPause(g, TypeGenrePauseSite::gpsPause3), 14);
    }
    EXPECT_EQ(b.Xi->Site->GetMaxChangements(TypeGenreRessourceSite::grsProfesseur), 3);
    EXPECT_EQ(b.Xi->Site->GetMaxChangements(TypeGenreRessourceSite::grsEleve), 5);
    // An activation kind beyond those known is refused.
    QByteArray inconnu = octets;
    inconnu[7] = 7;
    Base c;
    c.Net->Version(VersionDe({12, 0, 1, 0}));
    EXPECT_THROW(c.Lire(inconnu, {u"SIT"_s}), EReadError);
}

struct CasNotation
{
    TypeVersion Version;
    const char* Octets; // after the name
    double Bareme;
    bool AvecHint;
};

// The grading record's two older layouts.
TEST(NetParametresOB, OlderGradingRecordsReadTheirLayouts)
{
    const CasNotation cas[] = {
        {VersionDe({12, 0, 0, 0}), "14 00 00 00  00 01 01 01 00 01 01", 20.0, false},
        {VersionDe({12, 0, 1, 0}), "0A 00 00 00  00 01 01 01 00 01 01  02 00 00 00 48 52", 10.0, true},
        {VersionDe({13, 1, 0, 0}), "00 00 00 00 00 00 34 40  64 00 00 00  00 00 00 00 00 00 24 40  00 01 01 01 00 01 01  02 00 00 00 48 52",
         20.0, true},
    };
    for (const CasNotation& c : cas) {
        SCOPED_TRACE(TexteVersion(c.Version).toStdString());
        Base b;
        b.Net->Version(c.Version);
        const QByteArray octets = essai::Octets("08 00 00 00 4E 6F 74 61 74 69 6F 6E") + essai::Octets(c.Octets);
        EXPECT_EQ(b.Lire(octets, {u"Notation"_s}), 0);
        EXPECT_DOUBLE_EQ(b.Xi->Notation->GetBaremeNotation(), c.Bareme);
        EXPECT_FALSE(b.Xi->Notation->GetProfService());
        EXPECT_FALSE(b.Xi->Notation->GetAppreciationSousService());
        EXPECT_TRUE(b.Xi->Notation->GetMatiereSousService());
        EXPECT_EQ(b.Xi->Notation->GetHintRattrapage(), c.AvecHint ? u"HR"_s : QString());
    }
}

struct CasConfiguration
{
    const char* Nom;
    TypeVersion Version;
    std::function<void(TParametresConfiguration*)> Preparer;
    std::function<void(TParametresConfiguration*)> Verifier;
};

TEST(NetParametresOB, ConfigurationRecordsOfEachVersion)
{
    const CasConfiguration cas[] = {
        {"a 12.x base has no parents, and none without students", VersionDe({12, 0, 3, 0}),
         [](TParametresConfiguration* p) {
             p->SetGestionParEleves(false);
             p->SetGestionDesParents(true);
         },
         [](TParametresConfiguration* p) {
             EXPECT_FALSE(p->GetGestionDesParents());
             EXPECT_EQ(p->GetRetardDuree(), 5); // its default
         }},
        {"a 12.x base with students keeps the parents' default", VersionDe({12, 0, 3, 0}), {},
         [](TParametresConfiguration* p) { EXPECT_TRUE(p->GetGestionDesParents()); }},
        {"0 days of journals read as 5", VersionDe({2026, 1, 0, 7}), [](TParametresConfiguration* p) { p->SetJoursConservationJournaux(0); },
         [](TParametresConfiguration* p) { EXPECT_EQ(p->GetJoursConservationJournaux(), 5u); }},
        {"the SMS prefix keeps its digits", VersionDe({2026, 1, 0, 7}),
         [](TParametresConfiguration* p) { p->SetIndicatifSMSDefaut(u"+33 (0)6"_s); },
         [](TParametresConfiguration* p) { EXPECT_EQ(p->GetIndicatifSMSDefaut(), u"3306"_s); }},
    };
    for (const CasConfiguration& c : cas) {
        SCOPED_TRACE(c.Nom);
        Base a;
        a.Xi->Configuration->InitialiserParDefaut();
        a.Xi->Configuration->SetRetardDuree(12);
        if (c.Preparer)
            c.Preparer(a.Xi->Configuration);
        QByteArray octets = a.Ecrire({u"CFG"_s});
        if (VersionMajeure(c.Version) == 12) {
            // A 12.x record ends with the attachment size: the 13, 14 and 15
            // fields are not there.
            const qsizetype message = a.Xi->Configuration->GetMessageAlerteSondageEtudiant().toUtf8().size();
            const qsizetype fin = octets.size() - (5 + (1 + 4 + message + 1) + 1 + 4 + 4);
            octets.truncate(fin);
        }
        Base b;
        b.Xi->Configuration->InitialiserParDefaut();
        b.Net->Version(c.Version);
        EXPECT_EQ(b.Lire(octets, {u"CFG"_s}), 0);
        c.Verifier(b.Xi->Configuration);
    }
}

// The iCalendar record in its oldest layout: the name, then nine groups over
// the 19 tasks.
QByteArray AncienneFormeICAL(TParametresExportICAL* P)
{
    TMemoryStream m;
    const Ref<IFormatter> f = NouveauRef<IFormatter, TBinaryFormatter>(TEncoding::UTF8(), &m);
    f->EcrireString(u"PRMEXPICAL"_s);
    auto chaque = [](auto AEcrire) {
        for (int i = 0; i < 19; ++i)
            AEcrire(TypeGenreRessourceImp(i));
    };
    chaque([&](TypeGenreRessourceImp t) { f->EcrireString(P->GetRepertoire(t)); });
    chaque([&](TypeGenreRessourceImp t) { f->EcrireString(P->GetNomFichier(t)); });
    chaque([&](TypeGenreRessourceImp t) { f->EcrireString(P->GetExtension(t)); });
    chaque([&](TypeGenreRessourceImp t) { f->EcrireBooleen(P->GetActif(t)); });
    chaque([&](TypeGenreRessourceImp t) { f->EcrireLongInt(Integer(P->GetFrequence(t))); });
    chaque([&](TypeGenreRessourceImp t) { f->EcrireDouble(P->GetHeure(t).Valeur()); });
    chaque([&](TypeGenreRessourceImp t) { f->EcrireLongInt(P->GetIntervalle(t)); });
    chaque([&](TypeGenreRessourceImp t) { f->EcrireBooleen(P->GetNomFichierAvecUID(t)); });
    chaque([&](TypeGenreRessourceImp t) { f->EcrireBooleen(P->GetNomFichierAvecCleUnique(t)); });
    return QByteArray(static_cast<const char*>(m.Memory()), m.Size());
}

struct CasTaches
{
    TypeVersion Version;
    bool Normalise;
};

// Below 13.0.0.2 every task is normalised once read: a fixed hour becomes
// a repetition every 1440 minutes, a repetition starts now and counts
// minutes.
TEST(NetParametresOB, OlderExportsNormaliseTheirTasks)
{
    TNetParametresExportICAL::Horloge() = [] { return TDateTime(46000.25); };
    TNetParametresExportTexte::Horloge() = [] { return TDateTime(46000.25); };
    const CasTaches cas[] = {
        {VersionDe({13, 0, 0, 1}), true},
        {VersionDe({13, 0, 0, 2}), false},
        {VersionDe({14, 2, 0, 0}), false},
    };
    for (const CasTaches& c : cas) {
        SCOPED_TRACE(TexteVersion(c.Version).toStdString());
        Base a;
        a.Xi->ExportTexte->SetFrequence(TypeExportAsciiAutomatique::teaSalle, TypeFrequenceImportExport::FE_HeureFixe);
        a.Xi->ExportTexte->SetFrequence(TypeExportAsciiAutomatique::teaCours, TypeFrequenceImportExport::FE_IntervalleRegulier);
        a.Xi->ExportTexte->SetIntervalle(TypeExportAsciiAutomatique::teaCours, 3);
        a.Xi->ExportICAL->SetFrequence(TypeGenreRessourceImp::SalleImp, TypeFrequenceImportExport::FE_HeureFixe);
        a.Xi->ExportICAL->SetRepertoire(TypeGenreRessourceImp::AucunImp, u"/dernier"_s);
        const QByteArray octets = AncienneFormeICAL(a.Xi->ExportICAL) + a.Ecrire({u"PRMEXPTXT"_s});
        Base b;
        b.Net->Version(c.Version);
        TMemoryStream m;
        m.WriteBuffer(octets.constData(), octets.size());
        m.SetPosition(0);
        const Ref<IFormatter> f = NouveauRef<IFormatter, TBinaryFormatter>(TEncoding::UTF8(), &m);
        b.Net->Rang(u"PRMEXPICAL"_s)->LireParametresAnciens(f.Get(), c.Version);
        b.Net->Rang(u"PRMEXPTXT"_s)->LireParametresAnciens(f.Get(), c.Version);
        EXPECT_EQ(m.Position(), m.Size());
        EXPECT_EQ(b.Xi->ExportICAL->GetRepertoire(TypeGenreRessourceImp::AucunImp), u"/dernier"_s);
        const auto texte = b.Xi->ExportTexte;
        if (c.Normalise) {
            EXPECT_EQ(texte->GetFrequence(TypeExportAsciiAutomatique::teaSalle), TypeFrequenceImportExport::FE_IntervalleRegulier);
            EXPECT_EQ(texte->GetIntervalle(TypeExportAsciiAutomatique::teaSalle), 1440);
            EXPECT_EQ(texte->GetIntervalle(TypeExportAsciiAutomatique::teaCours), 180);
            EXPECT_DOUBLE_EQ(texte->GetHeure(TypeExportAsciiAutomatique::teaCours).Valeur(), 0.25);
            EXPECT_EQ(b.Xi->ExportICAL->GetIntervalle(TypeGenreRessourceImp::SalleImp), 1440);
        } else {
            EXPECT_EQ(texte->GetFrequence(TypeExportAsciiAutomatique::teaSalle), TypeFrequenceImportExport::FE_HeureFixe);
            EXPECT_EQ(texte->GetIntervalle(TypeExportAsciiAutomatique::teaCours), 3);
            EXPECT_EQ(b.Xi->ExportICAL->GetFrequence(TypeGenreRessourceImp::SalleImp), TypeFrequenceImportExport::FE_HeureFixe);
        }
    }
    TNetParametresExportICAL::Horloge() = nullptr;
    TNetParametresExportTexte::Horloge() = nullptr;
}

struct CasProprietes
{
    TypeVersion Fichier;
    bool Verification;
    bool Identificateur;
};

// The base must be verified when its file is older than the application,
// or of the two releases that wrote damaged bases.
TEST(NetParametresOB, PropertiesSayWhenTheBaseMustBeVerified)
{
    const CasProprietes cas[] = {
        {VersionDe({2026, 1, 0, 7}), false, true},
        {VersionDe({2026, 1, 0, 9}), false, true},
        {VersionDe({2025, 3, 0, 0}), true, true},
        {VersionDe({14, 0, 2, 1}), true, true},
        {VersionDe({14, 0, 2, 3}), true, true},
        {VersionDe({13, 5, 0, 0}), true, false},
    };
    for (const CasProprietes& c : cas) {
        SCOPED_TRACE(TexteVersion(c.Fichier).toStdString());
        Base a;
        a.Xi->Proprietes->SetVerificationBaseNecessaire(false);
        a.Xi->Proprietes->SetIdentificateurBase(77);
        QByteArray octets = a.Ecrire({u"PROPRIETES"_s});
        if (!c.Identificateur)
            octets.chop(4);
        Base b;
        b.Net->Version(c.Fichier);
        EXPECT_EQ(b.Lire(octets, {u"PROPRIETES"_s}), 0);
        EXPECT_EQ(b.Xi->Proprietes->GetVerificationBaseNecessaire(), c.Verification);
        EXPECT_EQ(b.Xi->Proprietes->GetIdentificateurBase(), c.Identificateur ? 77u : 0u);
    }
    // A shifted record stops at its canary.
    Base a;
    QByteArray octets = a.Ecrire({u"PROPRIETES"_s});
    octets.remove(14, 1);
    Base b;
    try {
        b.Lire(octets, {u"PROPRIETES"_s});
        ADD_FAILURE() << "no exception";
    } catch (const EExceptionLectureFichier& E) {
        EXPECT_EQ(E.FResultat->GetMessage(), u"Canary non vérifié (décalage ?)"_s);
    }
}

// While the application asks for it, the backup settings go back as they
// came.
class TFabriqueCarteEssai : public TObjetInterfacable, public virtual IFabriqueCarteIdentiteBase
{
    CV_CLASSE(TFabriqueCarteEssai, TObjetInterfacable)
    CV_INTERFACES(TFabriqueCarteEssai, IFabriqueCarteIdentiteBase)

    TFabriqueCarteEssai() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}
    QString CarteIdentiteEnTexte(const QString& ANomBase, bool ASansIdentifiant) override
    {
        return ANomBase + (ASansIdentifiant ? u"|anonyme"_s : u"|nommée"_s);
    }
};

// Each write carries its own date and a fresh identity card; a copy written
// without the base's identifier carries no date.
TEST(NetParametresOB, PropertiesAreRefreshedBeforeEachWrite)
{
    struct Cas
    {
        const char* Nom;
        Byte Options;
        double Date;
        QString Carte;
    };
    const Cas cas[] = {
        {"plain write", 0, 46000.5, u"Lycée.Nord|nommée"_s},
        {"without identifier", 2, 0.0, u"Lycée.Nord|anonyme"_s},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Base a;
        a.Net->SetNomAffiche(u"Lycée.Nord.orb"_s);
        a.Xi->Proprietes->SetCarteIdentite(u"ancienne"_s);
        a.Net->Proprietes()->SetHorloge([] { return TDateTime(46000.5); });
        a.Net->Proprietes()->SetFabriqueCarteIdentite(NouveauRef<IFabriqueCarteIdentiteBase, TFabriqueCarteEssai>());
        TMemoryStream m;
        ASSERT_FALSE(a.Net->EcrireBaseDansStream(&m, c.Options));
        m.SetPosition(0);
        Base b;
        Ref<IFormatter> f(Nouveau<TBinaryFormatter>(TEncoding::UTF8(), &m));
        const Ref<IResultat> r = b.Net->LireBaseDepuisStream(f.Get(), 1);
        ASSERT_FALSE(r) << r->GetMessage().toStdString();
        EXPECT_DOUBLE_EQ(b.Xi->Proprietes->GetDateDerniereModification().Valeur(), c.Date);
        EXPECT_EQ(b.Xi->Proprietes->GetCarteIdentite(), c.Carte);
    }

    // Without a maker the card read is kept; the date still follows the clock.
    Base a;
    a.Xi->Proprietes->SetCarteIdentite(u"lue"_s);
    a.Net->Proprietes()->SetHorloge([] { return TDateTime(46001.25); });
    a.Net->Proprietes()->ActualiserAvantEcriture();
    EXPECT_EQ(a.Xi->Proprietes->GetCarteIdentite(), u"lue"_s);
    EXPECT_DOUBLE_EQ(a.Xi->Proprietes->GetDateDerniereModification().Valeur(), 46001.25);
}

TEST(NetParametresOB, BackupBytesKeptWhenAsked)
{
    Base a;
    a.Xi->Sauvegarde->SetRepertoireSauvegarde(u"/venu"_s);
    const QByteArray octets = a.Ecrire({u"PRMSAUV"_s});
    for (const bool conserver : {true, false}) {
        SCOPED_TRACE(conserver);
        SetConservationOctetsSauvegardes(conserver);
        Base b;
        EXPECT_EQ(b.Lire(octets, {u"PRMSAUV"_s}), 0);
        b.Xi->Sauvegarde->SetRepertoireSauvegarde(u"/change"_s);
        const QByteArray reecrit = b.Ecrire({u"PRMSAUV"_s});
        EXPECT_EQ(reecrit == octets, conserver);
    }
    SetConservationOctetsSauvegardes(false);
}

TEST(NetParametresOB, AListCountBeyondTheBytesIsRefused)
{
    Base b;
    QByteArray octets = essai::Octets("07 00 00 00 49 4E 44 49 53 50 4F  FF FF FF 7F 01 00 00 00");
    EXPECT_THROW(b.Lire(octets, {u"INDISPO"_s}), EReadError);
}

} // namespace
