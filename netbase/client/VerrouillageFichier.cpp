#include "netbase/client/VerrouillageFichier.h"

#include "app/core/LigneDeCommande.h"
#include "compat/win/BoiteMessage.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

bool FichierEnLectureSeule(const QString& ANomFichier)
{
    const QByteArray chemin = QFile::encodeName(ANomFichier);
    struct stat s;
    if (::stat(chemin.constData(), &s) != 0)
        return false;
    return ::access(chemin.constData(), W_OK) != 0 || (s.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

void TGestionnaireResultatVerrouillageFichierAuxiliaire::EchecVerrouillage(TNetBase*, TypeModeOuvertureFichier, TypeModeOuvertureFichier,
                                                                           const QString& ANomFichier)
{
    const QString chemin = QFileInfo(ANomFichier).absoluteFilePath();
    QString texte;
    if (!QFileInfo::exists(chemin))
        texte = Format(RS_VerrouillageFichier::SBaseDroitsEcriture.Texte(), {chemin});
    else if (FichierEnLectureSeule(chemin))
        texte = Format(RS_VerrouillageFichier::SBaseLectureSeule.Texte(), {chemin});
    else
        texte = Format(RS_VerrouillageFichier::SBaseUtilisee.Texte(), {chemin});
    LeverErreurNet<EExceptionVerrouillageFichier>(texte);
}

void TGestionnaireResultatVerrouillageFichierUTI::EchecVerrouillage(TNetBase*, TypeModeOuvertureFichier, TypeModeOuvertureFichier ASuivant,
                                                                    const QString& ANomFichier)
{
    if (ASuivant != TypeModeOuvertureFichier::GOF_Aucun)
        return;
    const QString nom = QFileInfo(ANomFichier).fileName();
    QString texte;
    if (!QFileInfo::exists(ANomFichier))
        texte = Format(RS_VerrouillageFichier::SFichierDroitsEcriture.Texte(), {nom});
    else if (FichierEnLectureSeule(ANomFichier))
        texte = Format(RS_VerrouillageFichier::SFichierLectureSeule.Texte(), {nom});
    else
        texte = Format(RS_VerrouillageFichier::SFichierUtilise.Texte(), {nom});
    LeverErreurNet<EExceptionVerrouillageFichier>(texte);
}

void TDebugNetBase::TraiterResultatBase(IResultat* AResultat)
{
    QString journal;
    const bool option = TLigneDeCommande::ValeurParam(QStringLiteral("logerreurbase"), journal);
    if (!AResultat || !(FAfficher || option))
        return;
    FDernierTexte = TexteDuResultat(AResultat, true, QStringLiteral("\r\n"));
    if (FAfficher)
        BoiteMessage(RS_VerrouillageFichier::STitreErreurBase.Texte(), FDernierTexte, MB_OK | MB_ICONERROR);
    if (option && !journal.isEmpty()) {
        QFile f(journal);
        if (f.open(QIODevice::WriteOnly | QIODevice::Append))
            f.write(FDernierTexte.toUtf8() + "\r\n");
    }
}
