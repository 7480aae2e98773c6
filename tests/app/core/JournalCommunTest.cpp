#include "app/core/JournalCommun.h"

#include "core/results/Resultat.h"

#include "compat/rtl/DateTime.h"
#include "compat/rtl/Exceptions.h"
#include "compat/rtl/Format.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace essai_journal {

QString Lire(const QString& AChemin)
{
    QFile f(AChemin);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

class JournalCommun : public ::testing::Test
{
protected:
    QString Dossier() const { return FTemp.path() + QStringLiteral("/Journaux/"); }
    QString FichierDuMois() const
    {
        return Dossier() + QStringLiteral("JournalExceptions/") + FormatDateTime(QStringLiteral("yyyy-mm"), Now())
             + QStringLiteral(".log");
    }
    QTemporaryDir FTemp;
};

TEST_F(JournalCommun, ExceptionLinesGoToTheMonthsFile)
{
    const Ref<IJournalException> j = NouveauRef<IJournalException, TJournalException>(Dossier());
    j->JournaliserException(EConvertError(QStringLiteral("valeur incorrecte")), QStringLiteral("TEtatConnecte.SurArrive"));
    j->JournaliserMessage(QStringLiteral("DEMARRAGE"), QStringLiteral("prêt"));
    const QStringList lignes = Lire(FichierDuMois()).split(QRegularExpression(QStringLiteral("\r?\n")), Qt::SkipEmptyParts);
    ASSERT_EQ(lignes.size(), 2) << Lire(FichierDuMois()).toStdString();
    const QRegularExpression horodatage(QStringLiteral("^\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d:\\d{3} : "));
    EXPECT_TRUE(horodatage.match(lignes[0]).hasMatch()) << lignes[0].toStdString();
    EXPECT_TRUE(lignes[0].endsWith(QStringLiteral("[TEtatConnecte.SurArrive][EConvertError][00000000] valeur incorrecte")))
        << lignes[0].toStdString();
    EXPECT_TRUE(lignes[1].endsWith(QStringLiteral(" : [DEMARRAGE] prêt")));
}

TEST_F(JournalCommun, ResultOfAnExceptionGivesItsDetail)
{
    const Ref<IResultat> r(Nouveau<TErreur>(QStringLiteral("Enregistrement refusé")));
    r->AjouterResultat(Nouveau<TErreur>(QStringLiteral("Nom vide")));
    r->AjouterResultat(Nouveau<TErreur>(QStringLiteral("Date hors période")));
    EResultat* e = r->CreerException();
    EXPECT_EQ(TexteExceptionJournal(*e), QStringLiteral("Enregistrement refusé (Détail : Nom vide - Date hors période)"));
    Liberer(e);
    EXPECT_EQ(TexteExceptionJournal(Exception(QStringLiteral("simple"))), QStringLiteral("simple"));
}

TEST_F(JournalCommun, InactiveJournalWritesNothingAndNoJournalMeansNoLine)
{
    auto* objet = Nouveau<TJournalException>(Dossier());
    const Ref<IJournalException> j(objet);
    objet->Journal()->SetActif(false);
    j->JournaliserMessage(QStringLiteral("X"), QStringLiteral("perdu"));
    EXPECT_FALSE(QFileInfo::exists(FichierDuMois()));
    JournaliserMessageException(QStringLiteral("X"), QStringLiteral("sans journal")); // nothing registered: no effect
}

TEST_F(JournalCommun, OldFilesBeyondTheBudgetArePurgedBeforeANewPeriodsFile)
{
    const QString dossier = Dossier() + QStringLiteral("JournalExceptions/");
    QDir().mkpath(dossier);
    const QByteArray troisMo(3 * 1024 * 1024, 'x');
    for (const char* nom : {"2020-01.log", "2020-02.log", "2020-03.log"}) {
        QFile f(dossier + QString::fromLatin1(nom));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(troisMo);
    }
    const Ref<IJournalException> j = NouveauRef<IJournalException, TJournalException>(Dossier());
    j->JournaliserMessage(QStringLiteral("X"), QStringLiteral("nouvelle période"));
    EXPECT_TRUE(QFileInfo::exists(FichierDuMois()));
    EXPECT_TRUE(QFileInfo::exists(dossier + QStringLiteral("2020-03.log")));
    EXPECT_FALSE(QFileInfo::exists(dossier + QStringLiteral("2020-02.log")));
    EXPECT_FALSE(QFileInfo::exists(dossier + QStringLiteral("2020-01.log")));
}

TEST_F(JournalCommun, SwitchingWritesTheOnOffLineWithItsSuffix)
{
    auto* journal = Nouveau<TJournalHttpPeriodiqueSimple>(QStringLiteral("JournalEssai"), Dossier() + QStringLiteral("Essai/.txt"), true,
                                                          false, true, 0, 1, QStringLiteral(" (essai)"));
    journal->SetActif(true);
    journal->Journaliser(QStringLiteral("ligne"));
    journal->SetActif(false);
    journal->SetActif(false);
    journal->Journaliser(QStringLiteral("perdue"));
    const QString fichier = Dossier() + QStringLiteral("Essai/") + FormatDateTime(QStringLiteral("yyyy-mm-dd"), Now()) + QStringLiteral(".txt");
    EXPECT_EQ(journal->GetNomFichierCourant(), fichier);
    Liberer(journal);
    EXPECT_EQ(Lire(fichier).split(QRegularExpression(QStringLiteral("\r?\n")), Qt::SkipEmptyParts),
              (QStringList{"Trace activée (essai)", "ligne", "Trace désactivée (essai)"}));
}

} // namespace essai_journal
