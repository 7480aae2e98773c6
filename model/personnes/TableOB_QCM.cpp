#include "model/personnes/TableOB_QCM.h"

#include "compat/rtl/DateTime.h"

using namespace Qt::StringLiterals;

void TXiQCM::InitialiserEnregistrement(TypeQCM& AEnregistrement)
{
    TXiQCM_Base::InitialiserEnregistrement(AEnregistrement);
    AEnregistrement.DateDeCreation = Now();
}

TListeNoeudsXml TXiQCM::GetQuestionsSolutions(Cardinal ANumero) const
{
    const TypeQCM* q = Contenu(ANumero);
    return q ? SelectionnerDansXMLCompresse(q->Solutions, u"solutions/question"_s) : TListeNoeudsXml();
}

TCardinalDynArray TXiQCM::ListeParDiffusion(TypeDiffusionQCM ADiffusion) const
{
    TCardinalDynArray resultat;
    for (Cardinal n : GetNumerosArticles())
        if (const TypeQCM* q = Contenu(n); q && q->Diffusion == ADiffusion)
            resultat.append(n);
    return resultat;
}

TCardinalDynArray TXiQCM::ListeBibliothequeAvecQuestions() const
{
    TCardinalDynArray resultat;
    for (Cardinal n : ListeParDiffusion(TypeDiffusionQCM::DQCM_Etablissement))
        if (GetQuestionsSolutions(n).Length() > 0)
            resultat.append(n);
    return resultat;
}
