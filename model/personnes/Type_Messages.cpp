#include "model/personnes/Type_Messages.h"

#include "compat/rtl/Format.h"

#include <QStringList>

TypeEtatsSMS EtatsSMSOuverts()
{
    using E = TypeEtatSMS;
    return TypeEtatsSMS{E::ES_Inconnu, E::ES_NonEnvoye, E::ES_SMSEnAttente, E::ES_SMSEnvoye, E::ES_ErreurInconnue};
}

TypeEtatSMS EtatSMSDeCode(Integer ACode)
{
    using E = TypeEtatSMS;
    switch (ACode) {
    case -3: return E::ES_Inconnu;
    case 0: return E::ES_NonEnvoye;
    case 1: return E::ES_SMSEnAttente;
    case 2: return E::ES_SMSEnvoye;
    case 3: return E::ES_SMSRecu;
    case 4: return E::ES_SMSInconnu;
    case 5: return E::ES_SMSRejeteAvantEnvoi;
    case 6: return E::ES_SMSAbandonne;
    case 7: return E::ES_DestinataireInjoignable;
    case 8: return E::ES_EnErreur;
    default: return E::ES_ErreurInconnue;
    }
}

QString LibelleEtatSMS(TypeEtatSMS AEtat, Integer ACode, const QString& AErreur, bool ADetaille)
{
    using namespace RS_Type_Messages;
    using E = TypeEtatSMS;
    QString texte;
    switch (AEtat) {
    case E::ES_Inconnu: texte = ADetaille ? QString(SEtatInconnu) : QString(SEnvoye); break;
    case E::ES_NonEnvoye: texte = SNonEnvoye; break;
    case E::ES_SMSEnAttente: texte = ADetaille ? QString(SEnAttente) : QString(SEnvoye); break;
    case E::ES_SMSEnvoye: texte = SEnvoye; break;
    case E::ES_SMSRecu: texte = SRecu; break;
    case E::ES_SMSInconnu: texte = ADetaille ? QString(SSMSInconnu) : QString(SEnEchec); break;
    case E::ES_SMSRejeteAvantEnvoi: texte = ADetaille ? QString(SRejete) : QString(SEnEchec); break;
    case E::ES_SMSAbandonne: texte = ADetaille ? QString(SAbandonne) : QString(SEnEchec); break;
    case E::ES_DestinataireInjoignable: texte = ADetaille ? QString(SInjoignable) : QString(SEnEchec); break;
    case E::ES_EnErreur: texte = ADetaille ? QString(SErreurEnvoi) : QString(SEnEchec); break;
    default:
        if (!AErreur.isEmpty())
            texte = ADetaille ? Format(SErreurInconnueTexte.Texte(), {AErreur}) : AErreur;
        else
            texte = ADetaille ? QString(SErreurInconnue) : Format(SErreurInconnueCode.Texte(), {ACode});
        break;
    }
    return ADetaille ? Format(QStringLiteral("(%d) %s"), {ACode, texte}) : texte;
}

QString TUtilitaireMediaLettreEnvoyee::StrMediaLettreEnvoyee(const TypeMediaLettreEnvoyee& AMedia, bool ATestCourrier,
                                                             bool ATestEmail, bool ATestMaileva, bool ATestPDF)
{
    using namespace RS_Type_Messages;
    using M = TypeMediaMessage;
    QStringList textes;
    if (ATestCourrier && AMedia.Contient(M::MLE_Lettre))
        textes.append(SCourrier);
    if (ATestPDF && AMedia.Contient(M::MLE_PDF))
        textes.append(SPDF);
    if (ATestEmail && AMedia.Contient(M::MLE_Courriel))
        textes.append(SEmail);
    if (ATestMaileva && AMedia.Contient(M::MLE_Maileva))
        textes.append(SMaileva);
    return textes.join(u' ' + QString(SEt) + u' ');
}
